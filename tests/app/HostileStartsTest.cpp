// The real programs started as no launcher should start them: with no thread to
// be had (a process limit), with standard input, output and error closed, and
// with pictures or fonts that keep a library busy. They run all the same, and
// end when asked.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "support/Programs.h"

namespace {

namespace fs = std::filesystem;
using zelvo::test::runCommand;

struct Copy {
    Copy(const std::string& name, const std::string& program, const std::string& assets)
        : dir(fs::path(::testing::TempDir()) / (name + "-" + std::to_string(getpid()))), program(program) {
        zelvo::test::copyProgram(dir, program, assets);
    }
    ~Copy() { fs::remove_all(dir); }
    fs::path dir;
    std::string program;
};

// Under the sanitizers, what the libraries keep for the life of the process is no leak of ours (as in
// the play-through).
const std::string kRun = std::string("SDL_VIDEODRIVER=dummy LSAN_OPTIONS='suppressions=") + ZELVO_SOURCE_DIR +
                         "/tests/e2e/lsan.supp:intercept_tls_get_addr=0:print_suppressions=0'";
// The sanitizers' runtime must not insist on standing first: the preload stands before it.
const std::string kPreload = std::string("LD_PRELOAD='") + ZELVO_REFUSE_THREADS +
                             "' ASAN_OPTIONS=\"${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0\"";

// Starts the copy with the environment and redirections given and, once it takes SIGTERM as the window
// closed (SDL has caught the signal), lets it run half a second (the loop's ticks, each writing the
// debug line of levels two to seven), says where its descriptors 0 to 2 point, asks it to end and
// says how it ended: "0 /dev/null", "1 /dev/null", "2 /dev/null", "code 0" when all is well.
std::string runThenClose(const Copy& c, const std::string& env, const std::string& redirections) {
    const std::string script =
        "cd '" + c.dir.string() + "' && { env " + kRun + " " + env + " ./" + c.program + " " + redirections +
        " & pid=$!; "
        "for i in $(seq 300); do kill -0 $pid 2>/dev/null || break; "
        "m=$(sed -n 's/^SigCgt:[[:space:]]*//p' /proc/$pid/status 2>/dev/null); "
        "[ -n \"$m\" ] && [ $((0x$m & 0x4000)) -ne 0 ] && break; sleep 0.1; done; "
        "sleep 0.5; "
        "for fd in 0 1 2; do echo \"$fd $(readlink /proc/$pid/fd/$fd)\"; done; "
        "kill -TERM $pid; wait $pid; echo \"code $?\"; }";
    return runCommand(script).output;
}

// Starts the copy and, once SDL has caught SIGTERM and settle seconds more have passed, sends it
// signal; says how it ended ("code N" and what it wrote on its error output) or "still running" when it
// had not ended two seconds later (it is then killed). SIGINT is left to the game, not ignored as the
// shell ignores it for a command it starts in the background.
std::string askToEnd(const Copy& c, const std::string& env, const std::string& signal, double settle) {
    const std::string script =
        "cd '" + c.dir.string() + "' && { env --default-signal=INT " + kRun + " " + env + " ./" + c.program +
        " >/dev/null 2>errors.txt & pid=$!; "
        "for i in $(seq 300); do kill -0 $pid 2>/dev/null || break; "
        "m=$(sed -n 's/^SigCgt:[[:space:]]*//p' /proc/$pid/status 2>/dev/null); "
        "[ -n \"$m\" ] && [ $((0x$m & 0x4000)) -ne 0 ] && break; sleep 0.05; done; "
        "sleep " + std::to_string(settle) + "; kill -" + signal + " $pid; "
        "for i in $(seq 20); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done; "
        "if kill -0 $pid 2>/dev/null; then echo still running; kill -KILL $pid; wait $pid; "
        "else wait $pid; echo \"code $?\"; cat errors.txt; fi; }";
    return runCommand(script).output;
}

// A picture librsvg works on for tens of seconds, though small and within every limit.
std::string slowPicture() {
    std::string filters;
    for (int i = 0; i < 200; ++i)
        filters += "<feTurbulence baseFrequency='0.05' numOctaves='8' seed='" + std::to_string(i) + "'/>";
    return "<svg xmlns='http://www.w3.org/2000/svg' width='800' height='480'><filter id='f' x='0' y='0' "
           "width='1' height='1'>" + filters + "</filter><rect width='800' height='480' filter='url(#f)'/></svg>";
}

// A font folder holding FIFOs, new to fontconfig: its scan opens each and waits for a writer for good.
// A signal that comes meanwhile breaks that wait (SDL's handler does not restart it), so there are two.
std::string fontFolderWithFifos(const fs::path& dir) {
    const fs::path fonts = dir / "fonts";
    fs::create_directories(fonts);
    const std::string real = runCommand("fc-match -f '%{file}' 'Comic Sans MS:bold'").output;
    if (real.empty() || mkfifo((fonts / "stuck1.ttf").c_str(), 0644) != 0 ||
        mkfifo((fonts / "stuck2.ttf").c_str(), 0644) != 0)
        return {};
    fs::copy_file(real, fonts / fs::path(real).filename());
    std::ofstream(dir / "fonts.conf") << "<?xml version=\"1.0\"?>\n<fontconfig><dir>" << fonts.string()
                                      << "</dir><cachedir>" << (dir / "cache").string() << "</cachedir></fontconfig>\n";
    return "FONTCONFIG_FILE='" + (dir / "fonts.conf").string() + "'";
}

struct Busy {
    const char* name;
    const char* program;
    const char* assets;       // its folder of pictures
    const char* slowPicture;  // the picture of it made slow, or null
    bool fifoFont;
    double settle;            // seconds from SDL's catching the signal to the request to end
    const char* ends;         // how the game ends
    const char* orEnds = "";  // or, on a loaded machine, where the request may come a step earlier
};

class BusyStart : public ::testing::TestWithParam<Busy> {};

TEST_P(BusyStart, EndsAtOnceWhenAskedBySigtermOrSigint) {
    const Busy& b = GetParam();
    for (const char* signal : {"TERM", "INT"}) {
        SCOPED_TRACE(signal);
        Copy game(std::string("zelvo-busy-") + b.name, b.program, b.assets);
        if (b.slowPicture) std::ofstream(game.dir / "assets" / b.assets / b.slowPicture, std::ios::trunc) << slowPicture();
        const std::string env = b.fifoFont ? fontFolderWithFifos(game.dir) : "";
        ASSERT_EQ(env.empty(), !b.fifoFont);
        const std::string ended = askToEnd(game, env, signal, b.settle);
        if (ended != b.orEnds) {
            EXPECT_EQ(ended, b.ends);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BusyStart,
    ::testing::Values(
        // fontconfig scans the folder while the window opens.
        Busy{"FontLookup", "zelvo-game", "Shell", nullptr, true, 0.3, "code 1\nZelvo: asked to end while looking for a font for \"Comic Sans MS\"\n"},
        // The intro's first picture is made before the loop starts.
        Busy{"FirstPicture", "zelvo-game", "Shell", "intro0.svg", false, 0, "code 1\nZelvo: asked to end while starting\n",
             "code 1\nZelvo: asked to end while looking for a font for \"Comic Sans MS\"\n"},
        // Its second is made in the background from the first frame on, and the loop needs it on tick 13.
        Busy{"PictureTheLoopDraws", "zelvo-game", "Shell", "intro1.svg", false, 1, "code 0\n"},
        // Its fourth is still being made in the background when the game ends.
        Busy{"PictureMadeAhead", "zelvo-game", "Shell", "intro3.svg", false, 0.3, "code 0\n"},
        // A level on its own makes its first pictures in the loop.
        Busy{"LevelsFirstPicture", "zelvo-level1", "Zelvo1", "introBg.svg", false, 0.3, "code 0\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HostileStarts, WithNoThreadToBeHadTheGameRunsAndEndsWhenAsked) {
    Copy game("zelvo-game-no-threads", "zelvo-game", "Shell");
    // Without threads the game used to abort (std::system_error): code 134.
    const std::string ran = runThenClose(game, kPreload, "</dev/null >/dev/null 2>errors.txt");
    std::ifstream in(game.dir / "errors.txt");
    const std::string errors((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(ran.find("\ncode 0\n"), std::string::npos) << ran << errors;
    EXPECT_EQ(errors, "");
}

// The loader's worker too: with no thread to be had the load is done in place, and every level still
// opens from its tile (this suite's own case, run again in a process of its own with threads refused).
TEST(HostileStarts, WithNoThreadToBeHadEveryLevelLoadsAllTheSame) {
    const std::string self = fs::read_symlink("/proc/self/exe").string();
    const auto ran = runCommand("env " + kRun + " " + kPreload + " '" + self +
                                "' --gtest_filter=Loading.EveryPlayableTileOpensItsOwnLevel 2>&1");
    EXPECT_EQ(ran.code, 0) << ran.output;
    EXPECT_NE(ran.output.find("[  PASSED  ] 1 test."), std::string::npos) << ran.output;
}

const char* const kAllOnNull = "0 /dev/null\n1 /dev/null\n2 /dev/null\ncode 0\n";

TEST(HostileStarts, ALevelStartedWithItsStandardStreamsClosedWritesItsDebugLinesNowhere) {
    Copy level("zelvo-level2-closed", "zelvo-level2", "Zelvo2");
    EXPECT_EQ(runThenClose(level, "", "0<&- 1>&- 2>&-"), kAllOnNull);
}

TEST(HostileStarts, TheGameStartedWithItsStandardStreamsClosedRunsOnDevNull) {
    Copy game("zelvo-game-closed", "zelvo-game", "Shell");
    EXPECT_EQ(runThenClose(game, "", "0<&- 1>&- 2>&-"), kAllOnNull);
}

// fontconfig names the file it found when it last looked at the folder; what stands there now is a FIFO.
TEST(HostileStarts, AFontFileThatIsAFifoIsRefusedAtOnce) {
    Copy game("zelvo-game-fifo-font", "zelvo-game", "Shell");
    const fs::path fonts = game.dir / "fonts", font = fonts / "ComicNeue-Bold.otf";
    fs::create_directories(fonts);
    const std::string real = runCommand("fc-match -f '%{file}' 'Comic Sans MS:bold'").output;
    ASSERT_FALSE(real.empty());
    fs::copy_file(real, font);
    std::ofstream(game.dir / "fonts.conf") << "<?xml version=\"1.0\"?>\n<fontconfig><dir>" << fonts.string()
                                           << "</dir><cachedir>" << (game.dir / "cache").string()
                                           << "</cachedir></fontconfig>\n";
    const std::string env = "FONTCONFIG_FILE='" + (game.dir / "fonts.conf").string() + "' ";
    ASSERT_EQ(runCommand(env + "fc-match -f '%{file}' 'Comic Sans MS:bold'").output, font.string());
    const auto seen = fs::last_write_time(fonts);
    fs::remove(font);
    ASSERT_EQ(mkfifo(font.c_str(), 0644), 0);
    fs::last_write_time(fonts, seen);  // so that fontconfig keeps what it found
    ASSERT_EQ(runCommand(env + "fc-match -f '%{file}' 'Comic Sans MS:bold'").output, font.string());
    const auto r = runCommand("cd '" + game.dir.string() + "' && env SDL_VIDEODRIVER=dummy " + env +
                              "timeout 10 ./zelvo-game 2>&1 >/dev/null");
    EXPECT_EQ(r.code, 1) << r.output;
    EXPECT_NE(r.output.find("the font " + font.string() + " for \"Comic Sans MS\" cannot be opened: it is not a "
                            "regular file"),
              std::string::npos)
        << r.output;
}

}  // namespace
