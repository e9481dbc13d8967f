/*
 * Copies a built program into a fresh folder and runs shell commands, collecting their output and
 * exit code.
 */
#include "support/Programs.h"

#include <sys/wait.h>

#include <array>
#include <cstdio>

namespace zelvo::test {

namespace fs = std::filesystem;

ProgramRun runCommand(const std::string& command) {
    ProgramRun run;
    FILE* p = popen(command.c_str(), "r");
    std::array<char, 512> buf{};
    while (p && fgets(buf.data(), buf.size(), p)) run.output += buf.data();
    const int status = p ? pclose(p) : -1;
    // Signal 11 gives 128 + 11 = 139, as a shell reports it. If popen failed, status is -1, which
    // on Linux comes out as 128 + 127 = 255.
    run.code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return run;
}

void copyProgram(const fs::path& dir, const std::string& program, const std::string& assets) {
    fs::remove_all(dir);
    fs::create_directories(dir / "assets");
    const fs::path out(ZELVO_OUT_DIR);
    fs::copy_file(out / program, dir / program);
    fs::copy_file(out / "libzelvo.so", dir / "libzelvo.so");
    fs::copy(out / "assets" / assets, dir / "assets" / assets, fs::copy_options::recursive);
}

}  // namespace zelvo::test
