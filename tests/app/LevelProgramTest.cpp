// A level run on its own as a program, given broken pictures: it says what is
// wrong, naming the file and the symbol, and ends with a non-zero code.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <fstream>

#include "support/Programs.h"

namespace {

namespace fs = std::filesystem;
using zelvo::test::ProgramRun;

// The program and its library copied beside a pictures folder of our making; the
// run's output is what the program wrote as errors.
ProgramRun runLevelOneWith(const fs::path& dir, const std::function<void(const fs::path&)>& breakIt) {
    zelvo::test::copyProgram(dir, "zelvo-level1", "Zelvo1");
    breakIt(dir / "assets/Zelvo1");
    const ProgramRun run = zelvo::test::runCommand("SDL_VIDEODRIVER=dummy '" + (dir / "zelvo-level1").string() +
                                                   "' 2>&1 >/dev/null");
    fs::remove_all(dir);
    return run;
}

TEST(LevelProgram, AMissingSymbolTableIsNamedAndEndsWithAnError) {
    const ProgramRun run = runLevelOneWith(fs::path(::testing::TempDir()) / "zelvo-no-table",
                                    [](const fs::path& pics) { fs::remove(pics / "symbols.txt"); });
    EXPECT_EQ(run.code, 1);
    EXPECT_NE(run.output.find("assets/Zelvo1/symbols.txt"), std::string::npos) << run.output;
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
    EXPECT_NE(run.output.find("kotak5Sprite"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find(".svg"), std::string::npos) << run.output;
}

}  // namespace
