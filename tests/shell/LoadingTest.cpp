// Levels loaded from their tiles, the options overlay over them, and back.
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <elf.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <type_traits>

#include "platform/modules/ModuleApi.h"
#include "support/ShellRig.h"

namespace zelvo::test {
namespace {

namespace fs = std::filesystem;

TEST(Loading, ATileLoadsItsModuleUnderTheVeilWhichTakesEveryClick) {
    ShellRig r;
    r.toLevelSelect();
    r.clickOn(*r.shell->tiles()[0]);
    ASSERT_TRUE(r.shell->_myLoader->loading());
    EXPECT_EQ(r.shell->stageIn, 1);
    EXPECT_EQ(r.shell->url, "Zelvo1");
    EXPECT_EQ(r.shell->children().back(), r.shell->_mload);
    // Tiles, arrows and Quit lie under the veil.
    r.stage.click(240, 240);
    EXPECT_EQ(r.shell->stageIn, 1) << "tile 2";
    r.stage.click(700, 430);
    EXPECT_FALSE(r.stage.exitCode()) << "Quit";
    r.stage.pointerDown(700, 350);
    EXPECT_FALSE(r.shell->_left) << "the right arrow, held";
    r.stage.pointerUp(700, 350);
    ASSERT_TRUE(r.waitForLoad());
    Level* level = r.level();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->data().levelNumber, 1);
    EXPECT_EQ(level->state(), LevelState::TitleMenu);
    EXPECT_NE(PhysiVals::world, nullptr);
    // Bottom to top: the intro, the loader with the level, the Options button.
    ASSERT_EQ(r.shell->numChildren(), 3u);
    EXPECT_EQ(r.shell->children()[0], r.shell->_introQo);
    EXPECT_EQ(r.shell->children()[1], r.shell->_myLoader);
    EXPECT_EQ(r.shell->children()[2], r.shell->_btnOption);
    EXPECT_DOUBLE_EQ(r.shell->_btnOption->x, 75);
    EXPECT_EQ(r.shell->_mload, nullptr);
}

TEST(Loading, EveryPlayableTileOpensItsOwnLevel) {
    ShellRig r;
    r.toLevelSelect();
    for (int n = 1; n <= 7; ++n) {
        r.openLevel(n);
        ASSERT_NE(r.level(), nullptr) << n;
        EXPECT_EQ(r.level()->data().levelNumber, n);
        r.clickOn(*r.shell->_btnOption);
        r.clickOn(*r.shell->_btnBack);
        EXPECT_EQ(r.level(), nullptr);
        EXPECT_DOUBLE_EQ(r.shell->tiles()[0]->x, 90) << "the row is rebuilt at its start";
    }
}

TEST(Loading, TheOverlayOpensAndClosesAnyNumberOfTimes) {
    ShellRig r;
    r.toLevelSelect();
    r.openLevel(1);
    r.clickOn(*r.level()->_startBtn);
    for (int i = 0; i < 5; ++i) {
        r.clickOn(*r.shell->_btnOption);
        ASSERT_EQ(r.shell->children().back(), r.shell->_option);
        std::vector<std::string> order;
        for (const auto& c : r.shell->_option->children())
            order.push_back(dynamic_cast<const MovieClip&>(*c).symbolName());
        EXPECT_EQ(order, (std::vector<std::string>{"Blur", "BgButton", "BtnStageSelect", "BtnQuit", "BtnClose_01"}))
            << "bottom to top";
        // Its veil lies over the Options button: no second overlay.
        auto overlay = r.shell->_option;
        r.stage.click(75, 455);
        EXPECT_EQ(r.shell->_option, overlay);
        r.clickOn(*r.shell->_btnClose);
        EXPECT_FALSE(r.shell->holds(r.shell->_option.get()));
        EXPECT_TRUE(r.shell->holds(r.shell->_btnOption.get()));
    }
    EXPECT_EQ(r.level()->running._posStage, 1);
}

TEST(Loading, TheLevelRunsOnUnderTheOverlay) {
    ShellRig r;
    r.toLevelSelect();
    r.openLevel(1);
    Level& level = *r.level();
    r.clickOn(*level._startBtn);
    r.ticks();
    r.clickOn(*level.running._box[1].sprite);  // slot 2: its removal starts the cool-down
    ASSERT_TRUE(level._klik);
    r.clickOn(*r.shell->_btnOption);
    r.ticks();
    EXPECT_EQ(level.running._textField->text, "5") << "the tick after the removal wrote the removals left";
    EXPECT_EQ(level._reload, 14);
    r.ticks(14);
    EXPECT_FALSE(level._klik) << "the cool-down ran out under the overlay";
    EXPECT_TRUE(r.shell->holds(r.shell->_option.get()));
}

TEST(Loading, StageSelectWorksWhateverTheLevelIsDoing) {
    struct Case {
        const char* what;
        std::function<void(ShellRig&)> reach;
    };
    const Case cases[] = {
        {"title menu", [](ShellRig&) {}},
        {"gallery", [](ShellRig& r) { r.clickOn(*r.level()->_galeryBtn); }},
        {"running stage", [](ShellRig& r) { r.clickOn(*r.level()->_startBtn); r.ticks(5); }},
        {"lost stage",
         [](ShellRig& r) {
             r.clickOn(*r.level()->_startBtn);
             r.ticks();
             r.level()->running._gameOverTime = 1;
             r.level()->running._headSprite[0]->y = 420;  // as if it lay on the floor
             r.ticks();
             ASSERT_EQ(r.level()->state(), LevelState::Lost);
         }},
        {"ending",
         [](ShellRig& r) {
             r.clickOn(*r.level()->_startBtn);
             for (int s = 1; s < 6; ++s) r.level()->running._gameRun = false, r.level()->startStage2();
             r.level()->ending();
             ASSERT_EQ(r.level()->state(), LevelState::Ending);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ShellRig r;
        r.toLevelSelect();
        r.openLevel(1);
        c.reach(r);
        const std::string library = std::string(ZELVO_OUT_DIR) + "/Zelvo1.so";
        ASSERT_TRUE(mapped(library));
        r.clickOn(*r.shell->_btnOption);
        r.clickOn(*r.shell->_btnBack);
        EXPECT_EQ(r.level(), nullptr);
        EXPECT_FALSE(mapped(library)) << "the module's library is closed";
        EXPECT_EQ(r.stage.tickHandlerCount(), 1u) << "only the shell's scrolling is left";
        EXPECT_TRUE(r.shell->holds(r.shell->_backgroundSp.get()));
        EXPECT_TRUE(r.shell->holds(r.shell->tiles()[0]));
        // And the level select works again.
        r.openLevel(2);
        EXPECT_EQ(r.level()->data().levelNumber, 2);
    }
}

TEST(Loading, ALevelLoadedAgainStartsAfreshFromItsTitleMenu) {
    ShellRig r;
    r.toLevelSelect();
    r.openLevel(1);
    r.level()->_complete = true;
    r.clickOn(*r.shell->_btnOption);
    r.clickOn(*r.shell->_btnBack);
    r.openLevel(1);
    EXPECT_FALSE(r.level()->_complete);
    EXPECT_EQ(r.level()->state(), LevelState::TitleMenu);
    r.clickOn(*r.level()->_galeryBtn);
    EXPECT_NE(r.level()->_scrImage->namedChild("movOgoh1")->currentLabel(), "full");
}

TEST(Loading, VisitsDoNotPileUpLoadersAndTheRebuiltSelectKeepsTheArrowFlags) {
    ShellRig r;
    r.toLevelSelect();
    for (int i = 0; i < 4; ++i) {
        r.openLevel(1);
        r.clickOn(*r.shell->_btnOption);
        r.clickOn(*r.shell->_btnBack);
    }
    int loaders = 0;
    for (auto& c : r.shell->children()) loaders += dynamic_cast<ModuleLoader*>(c.get()) != nullptr;
    EXPECT_EQ(loaders, 0);
    // A flag left set by a release elsewhere makes the new row move at once.
    r.stage.pointerDown(700, 350);
    r.stage.pointerUp(10, 10);
    r.openLevel(1);
    r.clickOn(*r.shell->_btnOption);
    r.clickOn(*r.shell->_btnBack);
    EXPECT_TRUE(r.shell->_left);
    EXPECT_DOUBLE_EQ(r.shell->tiles()[0]->x, 90);
    r.ticks();
    EXPECT_DOUBLE_EQ(r.shell->tiles()[0]->x, 40);
}

TEST(Loading, TheScrollingGoesOnMovingTheHiddenTilesHarmlessly) {
    ShellRig r;
    r.toLevelSelect();
    r.openLevel(1);
    r.shell->_left = true;
    r.ticks(80);
    EXPECT_DOUBLE_EQ(r.shell->tiles().back()->x, 690);
    EXPECT_FALSE(r.shell->holds(r.shell->tiles()[0]));
}

// Where the player finds what the shell offers to click, and the overlay's panel.
enum class Screen { LevelSelect, LevelShown, Overlay };

struct Placed {
    const char* name;
    Screen screen;
    std::shared_ptr<MovieClip> main::*field;
    double x, y;
};

class ShellPositions : public ::testing::TestWithParam<Placed> {};

TEST_P(ShellPositions, StandWhereThePlayerClicksThem) {
    const Placed& p = GetParam();
    ShellRig r;
    r.toLevelSelect();
    if (p.screen != Screen::LevelSelect) r.openLevel(1);
    if (p.screen == Screen::Overlay) r.clickOn(*r.shell->_btnOption);
    const MovieClip& shown = *((*r.shell).*p.field);
    EXPECT_DOUBLE_EQ(shown.x, p.x);
    EXPECT_DOUBLE_EQ(shown.y, p.y);
    EXPECT_EQ(r.stage.topmostAt(p.x, p.y), &shown) << "a click there lands on it";
}

INSTANTIATE_TEST_SUITE_P(
    AtEightHundredByFourEighty, ShellPositions,
    ::testing::Values(Placed{"LevelSelectQuit", Screen::LevelSelect, &main::_btnQuit, 700, 430},
                      Placed{"Options", Screen::LevelShown, &main::_btnOption, 75, 455},
                      Placed{"OverlayPanel", Screen::Overlay, &main::_bgButton, 400, 240},
                      Placed{"StageSelect", Screen::Overlay, &main::_btnBack, 400, 210},
                      Placed{"OverlayQuit", Screen::Overlay, &main::_btnQuit, 400, 290},
                      Placed{"Close", Screen::Overlay, &main::_btnClose, 505, 135}),
    [](const ::testing::TestParamInfo<Placed>& i) { return std::string(i.param.name); });

// A module folder of our own making, beside which nothing else is found. It is
// this process's own, as other runs of the suite may share the machine.
struct BrokenFolder {
    explicit BrokenFolder(const std::string& name)
        : path(fs::path(::testing::TempDir()) / (name + "-" + std::to_string(getpid()))) {
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~BrokenFolder() { fs::remove_all(path); }
    fs::path path;
};

struct BadModule {
    const char* name;
    std::function<void(const fs::path&)> make;
    const char* reason;
};

class FailedLoads : public ::testing::TestWithParam<BadModule> {};

TEST_P(FailedLoads, ShowTheModuleAndTheReasonAndTheWayBackWorks) {
    BrokenFolder dir(std::string("zelvo-modules-") + GetParam().name);
    GetParam().make(dir.path);
    ShellRig r(dir.path.string());
    r.toLevelSelect();
    r.clickOn(*r.shell->tiles()[0]);
    ASSERT_TRUE(r.waitForLoad());
    EXPECT_EQ(r.level(), nullptr);
    ASSERT_NE(r.shell->_messageText, nullptr);
    const std::string& text = r.shell->_messageText->text;
    EXPECT_NE(text.find("Zelvo1"), std::string::npos) << text;
    EXPECT_NE(text.find(GetParam().reason), std::string::npos) << text;
    EXPECT_FALSE(r.shell->holds(r.shell->_mload.get()));
    r.clickOn(*r.shell->_btnOk);
    EXPECT_FALSE(r.shell->holds(r.shell->_blur.get()));
    EXPECT_FALSE(r.shell->holds(r.shell->_messagePanel.get()));
    // The level select answers again: its arrows and its tiles.
    r.stage.pointerDown(700, 350);
    r.ticks();
    EXPECT_DOUBLE_EQ(r.shell->tiles()[0]->x, 40);
    r.stage.pointerUp(700, 350);
    r.clickOn(*r.shell->tiles()[1]);
    EXPECT_TRUE(r.waitForLoad());
    EXPECT_EQ(r.shell->stageIn, 2);
}

void copyModule(const fs::path& to) {
    fs::copy_file(fs::path(ZELVO_OUT_DIR) / "Zelvo1.so", to / "Zelvo1.so");
    fs::create_directories(to / "assets");
    fs::copy(fs::path(ZELVO_OUT_DIR) / "assets/Zelvo1", to / "assets/Zelvo1", fs::copy_options::recursive);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FailedLoads,
    ::testing::Values(
        BadModule{"missing", [](const fs::path&) {}, "cannot load"},
        BadModule{"corrupt", [](const fs::path& d) { std::ofstream(d / "Zelvo1.so") << "not a library"; },
                  "cannot load"},
        BadModule{"notamodule",
                  // A real shared library, but not one of ours.
                  [](const fs::path& d) { fs::copy_file(ZELVO_PLAIN_LIBRARY, d / "Zelvo1.so"); },
                  "not a level module"},
        BadModule{"brokenpictures",
                  [](const fs::path& d) {
                      copyModule(d);
                      std::ofstream(d / "assets/Zelvo1/broken.svg") << "<svg oops";
                      std::ofstream(d / "assets/Zelvo1/symbols.txt", std::ios::app)
                          << "\nsymbol Extra 0 0 9 9\nframes 1 broken.svg\n";
                  },
                  "Extra"}),
    [](const auto& info) { return std::string(info.param.name); });


// Modules that are broken or hostile: each is refused with its reason, and the game goes on.
void copyAssets(const fs::path& to) {
    fs::create_directories(to / "assets");
    fs::copy(fs::path(ZELVO_OUT_DIR) / "assets/Zelvo1", to / "assets/Zelvo1", fs::copy_options::recursive);
}

// Zelvo1 with some bytes of its ELF header changed.
void patchedModule(const fs::path& to, std::size_t offset, std::vector<unsigned char> bytes) {
    copyModule(to);
    std::fstream f(to / "Zelvo1.so", std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(static_cast<std::streamoff>(offset));
    f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void fakeModule(const fs::path& to, const char* which) {
    copyAssets(to);
    fs::copy_file(fs::path(ZELVO_FAKE_MODULES) / (std::string(which) + ".so"), to / "Zelvo1.so");
}

INSTANTIATE_TEST_SUITE_P(
    Hostile, FailedLoads,
    ::testing::Values(
        BadModule{"truncated",
                  [](const fs::path& d) {
                      copyModule(d);
                      fs::resize_file(d / "Zelvo1.so", 4096);
                  },
                  "not a module of this game"},
        BadModule{"otherarchitecture",
                  [](const fs::path& d) { patchedModule(d, offsetof(Elf64_Ehdr, e_machine), {EM_AARCH64, 0}); },
                  "built for another machine"},
        BadModule{"otherclass", [](const fs::path& d) { patchedModule(d, EI_CLASS, {ELFCLASS32}); },
                  "built for another machine"},
        BadModule{"pipe",
                  [](const fs::path& d) {
                      copyAssets(d);
                      mkfifo((d / "Zelvo1.so").c_str(), 0600);
                  },
                  "not a module of this game"},
        BadModule{"throwingentry", [](const fs::path& d) { fakeModule(d, "throwing"); },
                  "the fake module's entry point throws"},
        BadModule{"otherversion", [](const fs::path& d) { fakeModule(d, "stale"); },
                  "built for another version of the game"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HostileModules, AStalledLoadDoesNotHoldUpTheEndOfTheGame) {
    BrokenFolder dir("zelvo-modules-stalled");
    copyModule(dir.path);
    // A picture that never ends: reading it waits for a writer.
    const fs::path picture = dir.path / "assets/Zelvo1/introBg.svg";
    fs::remove(picture);
    ASSERT_EQ(mkfifo(picture.c_str(), 0600), 0);
    {
        ShellRig r(dir.path.string());
        r.toLevelSelect();
        r.clickOn(*r.shell->tiles()[0]);
        r.ticks(10);
        ASSERT_TRUE(r.shell->_myLoader->loading());
        const auto start = std::chrono::steady_clock::now();
        r.stage.removeAllChildren();
        r.shell.reset();
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
    }
    // Let the abandoned load run on to its end.
    if (const int fd = open(picture.c_str(), O_WRONLY | O_NONBLOCK); fd >= 0) close(fd);
}

TEST(HostileModules, AModuleShowsTheGameOnlyItsEntryPoints) {
    void* lib = dlopen((std::string(ZELVO_OUT_DIR) + "/Zelvo1.so").c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(lib, nullptr) << dlerror();
    EXPECT_NE(dlsym(lib, kModuleInterfaceName), nullptr);
    EXPECT_NE(dlsym(lib, kModuleEntryName), nullptr);
    EXPECT_EQ(dlsym(lib, "_ZN5zelvo10level1DataEv"), nullptr) << "the level's data is the module's own";
    dlclose(lib);
    // Completion finds its loader through a weak reference: there is no loader that is not shared.
    static_assert(!std::is_constructible_v<ModuleLoader, CompletionQueue&, std::string>);
}

}  // namespace
}  // namespace zelvo::test
