// The game as a program, copied out of the build and started where something it
// needs is missing: it says what, on its error output, and ends with code 1.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>

#include "support/Programs.h"

namespace {

namespace fs = std::filesystem;
using zelvo::test::runCommand;

struct GameRun {
    int code = -1;
    std::string errors;
    std::chrono::steady_clock::duration took{};
};

// A copy of the game, its library and the shell's pictures in a folder of its own: of this process
// too, so that runs side by side never take each other's copy away.
struct GameCopy {
    explicit GameCopy(const std::string& name)
        : dir(fs::path(::testing::TempDir()) / (name + "-" + std::to_string(getpid()))) {
        zelvo::test::copyProgram(dir, "zelvo-game", "Shell");
    }
    ~GameCopy() { fs::remove_all(dir); }

    // env: what to set or unset before the game starts, for env(1); it starts in its own folder.
    GameRun run(const std::string& env) const {
        const auto start = std::chrono::steady_clock::now();
        const auto r = runCommand("cd '" + dir.string() + "' && env " + env + " timeout 30 ./zelvo-game 2>&1 >/dev/null");
        return {r.code, r.output, std::chrono::steady_clock::now() - start};
    }
    fs::path dir;
};

void writeFile(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::trunc) << text; }

struct Missing {
    const char* name;
    std::function<void(const fs::path&)> prepare;  // given the copy's folder
    std::string env;
    const char* says;
};

class GameStart : public ::testing::TestWithParam<Missing> {};

TEST_P(GameStart, SaysWhatIsMissingAndEndsWithCodeOne) {
    GameCopy game(std::string("zelvo-game-") + GetParam().name);
    GetParam().prepare(game.dir);
    const GameRun r = game.run(GetParam().env);
    EXPECT_EQ(r.code, 1) << r.errors;
    EXPECT_NE(r.errors.find(GetParam().says), std::string::npos) << r.errors;
    EXPECT_LT(r.errors.size(), 2000u) << "an error quotes only an excerpt";
    EXPECT_LT(r.took, std::chrono::seconds(20));
}

const std::string kHeadless = "SDL_VIDEODRIVER=dummy";

INSTANTIATE_TEST_SUITE_P(
    Cases, GameStart,
    ::testing::Values(
        Missing{"NoDisplay", [](const fs::path&) {}, "-u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER",
                "there is no display"},
        Missing{"NoFont",
                [](const fs::path& d) {
                    writeFile(d / "fonts.conf", "<?xml version=\"1.0\"?>\n<fontconfig></fontconfig>\n");
                },
                // fontconfig reads the file named here instead of the system's, which finds no fonts.
                kHeadless + " FONTCONFIG_FILE=\"$PWD/fonts.conf\"", "no font for \"Comic Sans MS\""},
        Missing{"TableCutShort",
                [](const fs::path& d) {
                    // The table up to the end of the intro only.
                    std::ifstream in(d / "assets/Shell/symbols.txt");
                    std::string text, line;
                    for (int n = 0; std::getline(in, line) && n < 20; ++n) text += line + "\n";
                    in.close();
                    writeFile(d / "assets/Shell/symbols.txt", text);
                },
                kHeadless, "is missing (" },
        Missing{"VeryLongLine",
                [](const fs::path& d) {
                    std::ofstream(d / "assets/Shell/symbols.txt", std::ios::app) << std::string(200000, 'x') << "\n";
                },
                kHeadless, "a word longer than"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GameProgram, ACopiedBuildUsesTheLibraryBesideIt) {
    GameCopy game("zelvo-game-copied");
    const std::string ldd = "ldd '" + (game.dir / "zelvo-game").string() + "'";
    std::string libs = runCommand(ldd).output;
    EXPECT_NE(libs.find("libzelvo.so => " + (game.dir / "libzelvo.so").string()), std::string::npos) << libs;
    // Without it, the build tree's library is not taken in its place.
    fs::remove(game.dir / "libzelvo.so");
    libs = runCommand(ldd).output;
    EXPECT_NE(libs.find("libzelvo.so => not found"), std::string::npos) << libs;
}

}  // namespace
