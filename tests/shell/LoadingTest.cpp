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
#include <iterator>
#include <thread>
#include <type_traits>

#include "platform/modules/ModuleApi.h"
#include "support/FakeModules.h"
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
    // The last child is drawn on top and is hit first, which is how the lantern's clip keeps
    // clicks from what lies below it.
    EXPECT_EQ(r.shell->children().back(), r.shell->_mload);
    // Tiles, arrows and Quit lie under the veil.
    r.stage.click(240, 240);
    EXPECT_EQ(r.shell->stageIn, 1) << "tile 2";
    r.stage.click(700, 430);
    EXPECT_FALSE(r.stage.exitCode()) << "Quit";
    r.stage.pointerDown(700, 350);
    // A press alone would set the flag, so it is checked before the release, which could clear it
    // again and hide a press that came through.
    EXPECT_FALSE(r.shell->_left) << "the right arrow, held";
    r.stage.pointerUp(700, 350);
    ASSERT_TRUE(r.waitForLoad());
    Level* level = r.level();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->data().levelNumber, 1);
    EXPECT_EQ(level->state(), LevelState::TitleMenu);
    // The physics world exists as soon as the level shows its title menu, before a stage has been
    // started.
    EXPECT_NE(PhysiVals::world, nullptr);
    // Bottom to top: the intro, the loader with the level, the Options button.
    ASSERT_EQ(r.shell->numChildren(), 3u);
    EXPECT_EQ(r.shell->children()[0], r.shell->_introQo);
    EXPECT_EQ(r.shell->children()[1], r.shell->_myLoader);
    EXPECT_EQ(r.shell->children()[2], r.shell->_btnOption);
    EXPECT_DOUBLE_EQ(r.shell->_btnOption->x, 75);
    // The lantern is let go of, not just taken off the display list, so code that uses _mload
    // after a load must expect null.
    EXPECT_EQ(r.shell->_mload, nullptr);
}

TEST(Loading, EveryPlayableTileOpensItsOwnLevel) {
    ShellRig r;
    r.toLevelSelect();
    // One shell visits the seven levels in turn, so each load after the first follows the
    // unloading of another level.
    for (int n = 1; n <= 7; ++n) {
        r.openLevel(n);
        ASSERT_NE(r.level(), nullptr) << n;
        EXPECT_EQ(r.level()->data().levelNumber, n);
        r.clickOn(*r.shell->_btnOption);
        r.clickOn(*r.shell->_btnBack);
        EXPECT_EQ(r.level(), nullptr);
        // Tile 7 starts at 90 + 6 * 150 = 990, off the 800-wide stage, so the row has to be
        // scrolled to reach it. Finding the first tile at 90 afterwards shows a new row and not
        // the scrolled one.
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
        // The cast is to a reference, so a child that is no MovieClip throws and fails the test
        // instead of being left out of the order.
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
    // The level is still in stage 1: none of the clicks on the overlay went through to it and
    // moved it on.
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
    // The count stands at 14 after one tick, and 14 more ticks bring it to its end. The exact
    // figures show that the level gets each tick while the overlay is up, not just some of them.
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
    // Each entry brings a freshly opened level into one state. The lost stage and the ending are
    // reached by setting the level's fields and calling its methods, which spares playing through
    // them.
    const Case cases[] = {
        {"title menu", [](ShellRig&) {}},
        {"gallery", [](ShellRig& r) { r.clickOn(*r.level()->_galeryBtn); }},
        {"running stage", [](ShellRig& r) { r.clickOn(*r.level()->_startBtn); r.ticks(5); }},
        {"lost stage",
         [](ShellRig& r) {
             r.clickOn(*r.level()->_startBtn);
             r.ticks();
             // Both settings are needed for the next tick to find the stage lost: the time is
             // nearly up and a head lies low enough to count as fallen.
             r.level()->running._gameOverTime = 1;
             r.level()->running._headSprite[0]->y = 420;  // as if it lay on the floor
             r.ticks();
             ASSERT_EQ(r.level()->state(), LevelState::Lost);
         }},
        {"ending",
         [](ShellRig& r) {
             r.clickOn(*r.level()->_startBtn);
             // Five rounds follow the start button, each with _gameRun switched off before the
             // next stage is asked for. Then ending() is called directly.
             for (int s = 1; s < 6; ++s) r.level()->running._gameRun = false, r.level()->startStage2();
             r.level()->ending();
             ASSERT_EQ(r.level()->state(), LevelState::Ending);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new rig for each case keeps one state's leftovers from reaching the next.
        ShellRig r;
        r.toLevelSelect();
        r.openLevel(1);
        c.reach(r);
        const std::string library = std::string(ZELVO_OUT_DIR) + "/Zelvo1.so";
        // Without this check the later one, that the library is no longer mapped, would also pass
        // if it had never been mapped under this path.
        ASSERT_TRUE(mapped(library));
        r.clickOn(*r.shell->_btnOption);
        r.clickOn(*r.shell->_btnBack);
        EXPECT_EQ(r.level(), nullptr);
        EXPECT_FALSE(mapped(library)) << "the module's library is closed";
        // This matters beyond tidiness: a handler left by the level would be code inside the
        // closed library, and the next tick would jump into unmapped memory.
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
    // The flag is set by hand as a mark of the first visit. If the level object or the library's
    // data outlived the return to the level select, the mark would turn up again after the second
    // load.
    r.level()->_complete = true;
    r.clickOn(*r.shell->_btnOption);
    r.clickOn(*r.shell->_btnBack);
    r.openLevel(1);
    EXPECT_FALSE(r.level()->_complete);
    EXPECT_EQ(r.level()->state(), LevelState::TitleMenu);
    r.clickOn(*r.level()->_galeryBtn);
    // The gallery's figure is checked as well as the flag, since its label is what the player
    // would see of an earlier completion.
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
    // The cast gives null for other kinds of children, so each comparison adds 1 for a loader and
    // 0 for the rest. Four visits that left theirs behind would count 4.
    for (auto& c : r.shell->children()) loaders += dynamic_cast<ModuleLoader*>(c.get()) != nullptr;
    EXPECT_EQ(loaders, 0);
    // A flag left set by a release elsewhere makes the new row move at once.
    r.stage.pointerDown(700, 350);
    r.stage.pointerUp(10, 10);
    r.openLevel(1);
    r.clickOn(*r.shell->_btnOption);
    r.clickOn(*r.shell->_btnBack);
    // The flag belongs to the shell and outlives the tiles. The rebuilt row starts at 90 all the
    // same, and the first tick takes it one step of 50 to 40.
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
    // 51 steps reach the end, so 80 ticks also cover the time after it. The shell still owns the
    // tiles while they are off its display list, so moving them touches live objects.
    r.ticks(80);
    EXPECT_DOUBLE_EQ(r.shell->tiles().back()->x, 690);
    EXPECT_FALSE(r.shell->holds(r.shell->tiles()[0]));
}

// Where the player finds what the shell offers to click, and the overlay's panel.
enum class Screen { LevelSelect, LevelShown, Overlay };

// The field is named by a pointer to member because the parameters are built before a shell
// exists; the test applies it to its own. _btnQuit appears twice, as the same field holds the
// level select's button and later the overlay's.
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
    // The screens build on each other: the overlay is opened from the Options button, which needs
    // a level to be shown. So that case passes through both steps.
    if (p.screen != Screen::LevelSelect) r.openLevel(1);
    if (p.screen == Screen::Overlay) r.clickOn(*r.shell->_btnOption);
    const MovieClip& shown = *((*r.shell).*p.field);
    EXPECT_DOUBLE_EQ(shown.x, p.x);
    EXPECT_DOUBLE_EQ(shown.y, p.y);
    // Right coordinates are not enough, as something may lie on top. Comparing with the topmost
    // object catches that. The panel is probed at y 240, between Stage select at 210 and Quit at
    // 290, where neither button covers it.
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
    // Process numbers come round again, so a folder left by a run that was killed may bear this
    // name. It is emptied first, or its files would mix with the new case's.
    explicit BrokenFolder(const std::string& name)
        : path(fs::path(::testing::TempDir()) / (name + "-" + std::to_string(getpid()))) {
        fs::remove_all(path);
        fs::create_directories(path);
    }
    // The tests declare the folder before the rig. Locals are destroyed in reverse order, so the
    // shell is gone before its module folder is deleted.
    ~BrokenFolder() { fs::remove_all(path); }
    fs::path path;
};

// The maker is handed an empty folder and fills it. The reason is searched for as a part of the
// message, so it may stop early and leave the rest of the wording free.
struct BadModule {
    const char* name;
    std::function<void(const fs::path&)> make;
    const char* reason;
};

class FailedLoads : public ::testing::TestWithParam<BadModule> {};

TEST_P(FailedLoads, ShowTheModuleAndTheReasonAndTheWayBackWorks) {
    BrokenFolder dir(std::string("zelvo-modules-") + GetParam().name);
    GetParam().make(dir.path);
    // The folder is filled before the shell is made, and nothing in it changes during the load.
    ShellRig r(dir.path.string());
    r.toLevelSelect();
    r.clickOn(*r.shell->tiles()[0]);
    ASSERT_TRUE(r.waitForLoad());
    EXPECT_EQ(r.level(), nullptr);
    ASSERT_NE(r.shell->_messageText, nullptr);
    const std::string& text = r.shell->_messageText->text;
    EXPECT_NE(text.find("Zelvo1"), std::string::npos) << text;
    EXPECT_NE(text.find(GetParam().reason), std::string::npos) << text;
    EXPECT_EQ(text.find(dir.path.string()), std::string::npos) << "names the file, not its whole path: " << text;
    EXPECT_FALSE(r.shell->holds(r.shell->_mload.get()));
    r.clickOn(*r.shell->_btnOk);
    EXPECT_FALSE(r.shell->holds(r.shell->_blur.get()));
    EXPECT_FALSE(r.shell->holds(r.shell->_messagePanel.get()));
    // The level select answers again: its arrows and its tiles.
    r.stage.pointerDown(700, 350);
    r.ticks();
    // One step from 90 to 40 shows that the press reached the arrow and that no veil was left over
    // the level select.
    EXPECT_DOUBLE_EQ(r.shell->tiles()[0]->x, 40);
    r.stage.pointerUp(700, 350);
    r.clickOn(*r.shell->tiles()[1]);
    // The folders hold nothing for level 2, so this load fails in its turn. What counts is that
    // the click started it and that it came to an end.
    EXPECT_TRUE(r.waitForLoad());
    EXPECT_EQ(r.shell->stageIn, 2);
}

void copyAssets(const fs::path& to) {
    fs::create_directories(to / "assets");
    fs::copy(fs::path(ZELVO_OUT_DIR) / "assets/Zelvo1", to / "assets/Zelvo1", fs::copy_options::recursive);
}

void copyModule(const fs::path& to) {
    fs::copy_file(fs::path(ZELVO_OUT_DIR) / "Zelvo1.so", to / "Zelvo1.so");
    // The digest is copied with the library and belongs to its unchanged bytes. A case that alters
    // the library afterwards must call recordDigest, unless it expects the mismatch itself or a
    // check that comes before it.
    fs::copy_file(fs::path(ZELVO_OUT_DIR) / "Zelvo1.sha256", to / "Zelvo1.sha256");
    copyAssets(to);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FailedLoads,
    ::testing::Values(
        BadModule{"missing", [](const fs::path&) {}, "Zelvo1.so is missing"},
        BadModule{"corrupt",
                  [](const fs::path& d) {
                      // The stream is a temporary, closed at the end of this statement. Its bytes
                      // are therefore in the file before recordDigest reads it.
                      std::ofstream(d / "Zelvo1.so") << "not a library";
                      recordDigest(d);
                  },
                  "Zelvo1.so is not a module of this game (it is not a program library)"},
        BadModule{"notamodule",
                  // A real shared library, but not one of ours.
                  [](const fs::path& d) {
                      // The file passes as a program library and its digest matches, so the load
                      // gets as far as asking for the game's version, which this library cannot
                      // give.
                      fs::copy_file(ZELVO_PLAIN_LIBRARY, d / "Zelvo1.so");
                      recordDigest(d);
                  },
                  "Zelvo1.so is not a module of this game (it does not say which version of the game"},
        BadModule{"brokenpictures",
                  [](const fs::path& d) {
                      // The library and its digest stay intact here. The fault lies in the
                      // pictures alone, and the message has to name the symbol they belong to.
                      copyModule(d);
                      std::ofstream(d / "assets/Zelvo1/broken.svg") << "<svg oops";
                      // The text starts with a line break in case the list's last line has none;
                      // otherwise the new entry would be glued to it.
                      std::ofstream(d / "assets/Zelvo1/symbols.txt", std::ios::app)
                          << "\nsymbol Extra 0 0 9 9\nframes 1 broken.svg\n";
                  },
                  "Extra"}),
    [](const auto& info) { return std::string(info.param.name); });


// Modules that are broken or hostile: each is refused with its reason, and the game goes on.

template <class T>
T readAs(const fs::path& file, std::uint64_t offset) {
    // The value starts as zeros, so a read that fails at once yields zeros and not stray memory. T
    // must be a plain structure that can be filled byte by byte, as the ELF headers are.
    T value{};
    std::ifstream f(file, std::ios::binary);
    f.seekg(static_cast<std::streamoff>(offset));
    f.read(reinterpret_cast<char*>(&value), sizeof value);
    return value;
}

void writeAt(const fs::path& file, std::uint64_t offset, const void* bytes, std::size_t size) {
    // Opening for reading as well as writing keeps the file's contents. Opened for writing alone
    // it would be emptied, and the patch would be all that is left.
    std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(static_cast<std::streamoff>(offset));
    f.write(static_cast<const char*>(bytes), static_cast<std::streamsize>(size));
}

// Zelvo1 with some bytes changed.
void patchedModule(const fs::path& to, std::size_t offset, std::vector<unsigned char> bytes) {
    // The digest is not recorded anew. The cases that use this still expect the message about
    // another machine, so the header must be judged before the digest is compared.
    copyModule(to);
    writeAt(to / "Zelvo1.so", offset, bytes.data(), bytes.size());
}

// Where the field of the first program header of type wants lies in the file.
std::uint64_t programHeaderField(const fs::path& file, std::uint32_t type, bool last, std::size_t field) {
    // The result is a file offset, or 0 if no header has the type. With the table at 64 and
    // entries of 56 bytes, p_memsz of entry 2 lies at 64 + 2 * 56 + 40 = 216.
    const auto h = readAs<Elf64_Ehdr>(file, 0);
    std::uint64_t found = 0;
    for (std::uint64_t i = 0; i < h.e_phnum; ++i) {
        const std::uint64_t at = h.e_phoff + i * sizeof(Elf64_Phdr);
        if (readAs<Elf64_Phdr>(file, at).p_type != type) continue;
        found = at + field;
        // With last set the search runs on and found ends up at the final match, not the first.
        // The caller uses this to reach the last loaded segment.
        if (!last) break;
    }
    return found;
}

// Zelvo1 with one field of a program header set to value, its digest recorded anew.
void patchedSegment(const fs::path& to, std::uint32_t type, bool last, std::size_t field, std::uint64_t value) {
    copyModule(to);
    // Eight bytes are written whatever the field, which fits p_vaddr and p_memsz. A four-byte
    // field such as p_type would have its neighbour overwritten too.
    writeAt(to / "Zelvo1.so", programHeaderField(to / "Zelvo1.so", type, last, field), &value, sizeof value);
    // With a matching digest the file can be refused only for its structure, which is what these
    // cases are after.
    recordDigest(to);
}

// The file offset of the module's first dynamic relocation.
std::uint64_t firstRelocation(const fs::path& file) {
    const auto h = readAs<Elf64_Ehdr>(file, 0);
    for (std::uint64_t i = 0; i < h.e_shnum; ++i) {
        const auto s = readAs<Elf64_Shdr>(file, h.e_shoff + i * sizeof(Elf64_Shdr));
        // SHF_INFO_LINK marks relocation tables tied to another section, such as the one for the
        // procedure linkage table. Skipping them leaves the general dynamic table, whose first
        // entry starts at the section's own offset.
        if (s.sh_type == SHT_RELA && !(s.sh_flags & SHF_INFO_LINK)) return s.sh_offset;
    }
    return 0;
}

void fakeModule(const fs::path& to, const char* which) {
    copyAssets(to);
    fs::copy_file(fs::path(ZELVO_FAKE_MODULES) / (std::string(which) + ".so"), to / "Zelvo1.so");
    recordDigest(to);
}

INSTANTIATE_TEST_SUITE_P(
    Hostile, FailedLoads,
    ::testing::Values(
        BadModule{"truncated",
                  [](const fs::path& d) {
                      copyModule(d);
                      // The first 4096 bytes keep the ELF header, so the file still looks like a
                      // library. The digest is made to match, which leaves the missing rest as the
                      // reason.
                      fs::resize_file(d / "Zelvo1.so", 4096);
                      recordDigest(d);
                  },
                  "Zelvo1.so is not a module of this game (it is cut short)"},
        BadModule{"empty",
                  [](const fs::path& d) {
                      copyAssets(d);
                      std::ofstream(d / "Zelvo1.so");
                      recordDigest(d);
                  },
                  "Zelvo1.so is not a module of this game (it is not a program library)"},
        BadModule{"huge",
                  [](const fs::path& d) {
                      copyModule(d);
                      // The shift is done in a 64-bit type, since 8 * 2^30 = 8589934592 does not
                      // fit in an int. The digest is left alone: the size must be refused before
                      // the file is read through.
                      fs::resize_file(d / "Zelvo1.so", std::uintmax_t{8} << 30);  // sparse: takes no room
                  },
                  "Zelvo1.so is not a module of this game (it is far too big)"},
        BadModule{"folder",
                  [](const fs::path& d) {
                      copyAssets(d);
                      fs::create_directory(d / "Zelvo1.so");
                  },
                  "Zelvo1.so is not a module of this game (it is a folder)"},
        BadModule{"pipe",
                  [](const fs::path& d) {
                      copyAssets(d);
                      // Opening a pipe for reading normally blocks until someone writes to it, and
                      // here nobody does. The kind of file must be found out first, or the load
                      // would hang and waitForLoad would get no answer.
                      mkfifo((d / "Zelvo1.so").c_str(), 0600);
                  },
                  "Zelvo1.so is not a module of this game (it is not an ordinary file)"},
        BadModule{"device",
                  [](const fs::path& d) {
                      copyAssets(d);
                      // The device yields bytes without end. It is reached through a link, so the
                      // check has to look at what the link leads to; a link to an ordinary module
                      // is accepted, as a later test shows.
                      fs::create_symlink("/dev/zero", d / "Zelvo1.so");
                  },
                  "Zelvo1.so is not a module of this game (it is not an ordinary file)"},
        BadModule{"otherarchitecture",
                  [](const fs::path& d) { patchedModule(d, offsetof(Elf64_Ehdr, e_machine), {EM_AARCH64, 0}); },
                  "Zelvo1.so was built for another machine"},
        BadModule{"otherclass", [](const fs::path& d) { patchedModule(d, EI_CLASS, {ELFCLASS32}); },
                  "Zelvo1.so was built for another machine"},
        // The dynamic loader maps less memory than it then fills.
        BadModule{"memorysmallerthanfile",
                  [](const fs::path& d) { patchedSegment(d, PT_LOAD, true, offsetof(Elf64_Phdr, p_memsz), 16); },
                  "Zelvo1.so is not a module of this game (it is damaged)"},
        // It reads the dynamic section where nothing is mapped.
        BadModule{"dynamicoutside",
                  [](const fs::path& d) {
                      patchedSegment(d, PT_DYNAMIC, false, offsetof(Elf64_Phdr, p_vaddr), 0x40000000);
                  },
                  "Zelvo1.so is not a module of this game (it is damaged)"},
        // A relocation that writes far outside the module: only the digest tells.
        BadModule{"changedrelocation",
                  [](const fs::path& d) {
                      copyModule(d);
                      const std::uint64_t far = 0x7fff00000000;
                      // Here the digest is deliberately not recorded again. The headers still look
                      // sound, so a new digest would take away the one thing that gives the change
                      // away.
                      writeAt(d / "Zelvo1.so", firstRelocation(d / "Zelvo1.so") + offsetof(Elf64_Rela, r_offset),
                              &far, sizeof far);
                  },
                  "Zelvo1.so is not a module of this game (it is damaged, or was changed after the game was built)"},
        BadModule{"nodigest",
                  [](const fs::path& d) {
                      copyModule(d);
                      fs::remove(d / "Zelvo1.sha256");
                  },
                  "Zelvo1.so is not a module of this game (the game has no record of it)"},
        BadModule{"digestpipe",
                  [](const fs::path& d) {
                      copyModule(d);
                      fs::remove(d / "Zelvo1.sha256");
                      // A pipe in the digest's place could hold up the load just as one in the
                      // library's place could. It has to count as no record at all.
                      mkfifo((d / "Zelvo1.sha256").c_str(), 0600);
                  },
                  "Zelvo1.so is not a module of this game (the game has no record of it)"},
        BadModule{"otherversion", [](const fs::path& d) { fakeModule(d, "stale"); },
                  "Zelvo1.so was built for another version of the game"},
        BadModule{"throwingversion", [](const fs::path& d) { fakeModule(d, "throwingversion"); },
                  "the level could not be loaded (the computer ran out of memory)"},
        BadModule{"dataversion", [](const fs::path& d) { fakeModule(d, "dataversion"); },
                  "Zelvo1.so is not a module of this game (it does not say which version of the game"},
        BadModule{"ifuncversion", [](const fs::path& d) { fakeModule(d, "ifuncversion"); },
                  "Zelvo1.so is not a module of this game (it does not say which version of the game"},
        BadModule{"throwingentry", [](const fs::path& d) { fakeModule(d, "throwing"); },
                  "the fake module's entry point throws"},
        BadModule{"throwingother", [](const fs::path& d) { fakeModule(d, "throwingother"); },
                  "the level could not be made"},
        BadModule{"dataentry", [](const fs::path& d) { fakeModule(d, "dataentry"); },
                  "Zelvo1.so is not a module of this game (it holds no level)"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HostileModules, AModuleCutShortInAnyOfItsSegmentsIsRefused) {
    const fs::path built = fs::path(ZELVO_OUT_DIR) / "Zelvo1.so";
    const auto h = readAs<Elf64_Ehdr>(built, 0);
    for (std::uint64_t i = 0; i < h.e_phnum; ++i) {
        const auto p = readAs<Elf64_Phdr>(built, h.e_phoff + i * sizeof(Elf64_Phdr));
        // Only loaded segments with bytes in the file can be cut. One that is filled with zeros at
        // load time has nothing there to lose.
        if (p.p_type != PT_LOAD || p.p_filesz == 0) continue;
        SCOPED_TRACE("segment " + std::to_string(i));
        BrokenFolder dir("zelvo-modules-cut");
        copyModule(dir.path);
        // The cut falls in the middle of the segment: one at offset 4096 with 2048 bytes leaves a
        // file of 4096 + 1024 = 5120. What lies beyond that point in the file is lost as well.
        fs::resize_file(dir.path / "Zelvo1.so", p.p_offset + p.p_filesz / 2);
        recordDigest(dir.path);
        ShellRig r(dir.path.string());
        r.toLevelSelect();
        r.clickOn(*r.shell->tiles()[0]);
        ASSERT_TRUE(r.waitForLoad());
        ASSERT_NE(r.shell->_messageText, nullptr);
        EXPECT_NE(r.shell->_messageText->text.find("(it is cut short)"), std::string::npos)
            << r.shell->_messageText->text;
    }
}

TEST(HostileModules, AModuleReachedThroughALinkLoads) {
    BrokenFolder dir("zelvo-modules-link");
    copyAssets(dir.path);
    // The library is a link but the digest is a file of its own, so the load succeeds only if the
    // bytes behind the link are the ones compared.
    fs::create_symlink(fs::path(ZELVO_OUT_DIR) / "Zelvo1.so", dir.path / "Zelvo1.so");
    fs::copy_file(fs::path(ZELVO_OUT_DIR) / "Zelvo1.sha256", dir.path / "Zelvo1.sha256");
    ShellRig r(dir.path.string());
    r.toLevelSelect();
    r.openLevel(1);
    EXPECT_NE(r.level(), nullptr);
}

// Linux lists the number in /proc/self/status as a label, a tab and the figure. The label has 8
// characters and stoi skips the tab, so a line for three threads gives 3. Without such a line the
// result is -1.
int threadCount() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("Threads:", 0) == 0) return std::stoi(line.substr(8));
    return -1;
}

// The window closes after a load's work has ended in the background but before
// the tick that would show it: the loader lets go of the work's last reference.
// (Its lock on freed memory lay inside glibc: the test LoaderQuitUnderValgrind runs this one under valgrind.)
TEST(HostileModules, AQuitJustAfterALoadsWorkEndedLeavesNothingBehind) {
    const std::string library = std::string(ZELVO_OUT_DIR) + "/Zelvo1.so";
    {
        ShellRig r;
        r.toLevelSelect();
        // Counted while no load is running, so a return to this number means that the load's
        // thread has gone.
        const int before = threadCount();
        r.clickOn(*r.shell->tiles()[0]);
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        // Both conditions are needed: the completion can be queued a moment before its thread has
        // ended. The loop does not tick the stage, as the completion must stay in the queue, and
        // it gives up after a minute.
        while ((r.stage.completions().empty() || threadCount() > before) && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        ASSERT_FALSE(r.stage.completions().empty()) << "the work ended";
        ASSERT_TRUE(mapped(library));
        // The stage and the rig each hold the shell, so both must let go before it is destroyed.
        // The completion runs only after that, when the loader it was meant for no longer exists.
        r.stage.removeAllChildren();
        r.shell.reset();
        r.stage.runCompletions();
    }
    // This stands outside the block because the rig, with its stage and queue, must be gone before
    // one can tell that nothing holds the library open.
    EXPECT_FALSE(mapped(library)) << "the work's library was closed";
}

TEST(HostileModules, AStalledLoadDoesNotHoldUpTheEndOfTheGame) {
    BrokenFolder dir("zelvo-modules-stalled");
    copyAssets(dir.path);
    placeHeldModule(dir.path);
    {
        ShellRig r(dir.path.string());
        r.toLevelSelect();
        r.clickOn(*r.shell->tiles()[0]);
        r.ticks(10);
        // The load must still be under way here; had it ended, the quick shutdown measured below
        // would say nothing about a stalled one.
        ASSERT_TRUE(r.shell->_myLoader->loading());
        const auto start = std::chrono::steady_clock::now();
        r.stage.removeAllChildren();
        r.shell.reset();
        // The limit is far below what waiting for the held load would take, as it is released only
        // after this block. Destroying the loader therefore must not join its thread.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
    }
    // Let the abandoned load run on to its end.
    releaseHeldLoad(dir.path);
}

TEST(HostileModules, AModuleShowsTheGameOnlyItsEntryPoints) {
    // RTLD_LOCAL keeps the module's names out of the program's global scope, and the lookups below
    // go through the handle.
    void* lib = dlopen((std::string(ZELVO_OUT_DIR) + "/Zelvo1.so").c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(lib, nullptr) << dlerror();
    EXPECT_NE(dlsym(lib, kModuleInterfaceName), nullptr);
    EXPECT_NE(dlsym(lib, kModuleEntryName), nullptr);
    // dlsym knows only the mangled name, here that of zelvo::level1Data(). The plain C++ name
    // would give null even if the function were exported, and the check would pass for the wrong
    // reason.
    EXPECT_EQ(dlsym(lib, "_ZN5zelvo10level1DataEv"), nullptr) << "the level's data is the module's own";
    // Other tests expect this same library to be unmapped once a level is left. A handle kept open
    // here would hold it in memory and make them fail when run in the same process.
    dlclose(lib);
    // Completion finds its loader through a weak reference: there is no loader that is not shared.
    static_assert(!std::is_constructible_v<ModuleLoader, CompletionQueue&, std::string>);
}

}  // namespace
}  // namespace zelvo::test
