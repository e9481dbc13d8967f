// A level run on its own as a program, given broken pictures: it says what is
// wrong, naming the file and the symbol, and ends with a non-zero code.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <fstream>

namespace {

namespace fs = std::filesystem;

struct ProgramRun {
    int code = -1;
    std::string errors;
};

// The program and its library copied beside a pictures folder of our making.
ProgramRun runLevelOneWith(const fs::path& dir, const std::function<void(const fs::path&)>& breakIt) {
    fs::remove_all(dir);
    fs::create_directories(dir / "assets");
    const fs::path out(ZELVO_OUT_DIR);
    fs::copy_file(out / "zelvo-level1", dir / "zelvo-level1");
    fs::copy_file(out / "libzelvo.so", dir / "libzelvo.so");
    fs::copy(out / "assets/Zelvo1", dir / "assets/Zelvo1", fs::copy_options::recursive);
    breakIt(dir / "assets/Zelvo1");
    const std::string cmd = "SDL_VIDEODRIVER=dummy '" + (dir / "zelvo-level1").string() + "' 2>&1 >/dev/null";
    ProgramRun run;
    FILE* p = popen(cmd.c_str(), "r");
    std::array<char, 512> buf{};
    while (p && fgets(buf.data(), buf.size(), p)) run.errors += buf.data();
    const int status = p ? pclose(p) : -1;
    run.code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    fs::remove_all(dir);
    return run;
}

TEST(LevelProgram, AMissingSymbolTableIsNamedAndEndsWithAnError) {
    const ProgramRun run = runLevelOneWith(fs::path(::testing::TempDir()) / "zelvo-no-table",
                                    [](const fs::path& pics) { fs::remove(pics / "symbols.txt"); });
    EXPECT_EQ(run.code, 1);
    EXPECT_NE(run.errors.find("assets/Zelvo1/symbols.txt"), std::string::npos) << run.errors;
}

TEST(LevelProgram, AMalformedPictureNamesTheFileAndTheSymbol) {
    const ProgramRun run = runLevelOneWith(fs::path(::testing::TempDir()) / "zelvo-bad-picture", [](const fs::path& pics) {
        // Break the picture of the fixed plank, whatever file holds it.
        std::ifstream bodies(pics / "bodies.txt");
        std::string line, file;
        bool inPlank = false;
        while (std::getline(bodies, line)) {
            if (line.rfind("symbol ", 0) == 0) inPlank = line.rfind("symbol kotak5Sprite ", 0) == 0;
            if (inPlank && line.rfind("frames ", 0) == 0) file = line.substr(line.rfind(' ') + 1);
        }
        ASSERT_FALSE(file.empty());
        std::ofstream(pics / file, std::ios::trunc) << "<svg xmlns='http://www.w3.org/2000/svg'><rect";
    });
    EXPECT_EQ(run.code, 1);
    EXPECT_NE(run.errors.find("kotak5Sprite"), std::string::npos) << run.errors;
    EXPECT_NE(run.errors.find(".svg"), std::string::npos) << run.errors;
}

}  // namespace
