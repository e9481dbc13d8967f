// Modules the loader refuses or gives up: each says why in the words of its
// kind, and none stays mapped in the game's memory afterwards.
#include <gtest/gtest.h>

#include <elf.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>
#include <vector>

#include "platform/modules/ModuleFile.h"
#include "platform/modules/ModuleLoader.h"
#include "support/FakeModules.h"
#include "support/ShellRig.h"

namespace zelvo::test {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// A module folder of this process's own, holding Zelvo1's pictures.
struct ModuleFolder {
    // Puts the process id in the path so that test processes running side by side do not share a
    // folder. What a former run left under the same name has to go first, because fs::copy fails
    // on a file that already exists.
    explicit ModuleFolder(const std::string& name)
        : path(fs::path(::testing::TempDir()) / ("zelvo-refused-" + name + "-" + std::to_string(getpid()))) {
        fs::remove_all(path);
        fs::create_directories(path / "assets");
        fs::copy(fs::path(ZELVO_OUT_DIR) / "assets/Zelvo1", path / "assets/Zelvo1", fs::copy_options::recursive);
    }
    ~ModuleFolder() { fs::remove_all(path); }
    fs::path library() const { return path / "Zelvo1.so"; }
    // Expects an empty place, since copy_file fails when the library is already there. The digest
    // is recorded after the copy, so a refusal comes from the module itself and not from a digest
    // that does not match.
    void holdLibrary(const fs::path& from) const {
        fs::copy_file(from, library());
        recordDigest(path);
    }
    fs::path path;
};

fs::path fake(const char* which) { return fs::path(ZELVO_FAKE_MODULES) / (std::string(which) + ".so"); }
fs::path real() { return fs::path(ZELVO_OUT_DIR) / "Zelvo1.so"; }

// A loader on a stage of its own, driven as the window drives it.
struct Loading {
    // The stage is declared before the loader because the loader is made from its completions.
    // Members go in reverse order, so the stage also outlives this reference to the loader.
    explicit Loading(const fs::path& folder) : loader(ModuleLoader::create(stage.completions(), folder.string())) {
        stage.addChild(loader);
        loader->listen(EventType::LoadError, this, "failed", [this](const Event& e) { error = e.message; });
    }
    // Runs completions until the load has ended; the error it ended with, "" for none.
    std::string finish() {
        // The wait runs the completions itself, since nothing else here does and a finished load
        // comes back through them. The 60 second limit turns a load that hangs into a failed
        // check.
        for (const auto until = Clock::now() + std::chrono::seconds(60); loader->loading() && Clock::now() < until;) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            stage.runCompletions();
        }
        EXPECT_FALSE(loader->loading()) << "the load never ended";
        return error;
    }
    Stage stage;
    std::shared_ptr<ModuleLoader> loader;
    std::string error;
};

// The reason with its numbers left out, as the kind of refusal it is.
std::string withoutNumbers(std::string s) {
    // Turns "version 12, not 7" into "version , not ", so two refusals that differ only in their
    // numbers compare equal. The lambda takes an unsigned char because isdigit is undefined for
    // negative values.
    s.erase(std::remove_if(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c); }), s.end());
    return s;
}

// Both loaded from folders of one name, so that only what the module is tells them apart.
std::string refusalOf(const char* name, const fs::path& library) {
    ModuleFolder dir("version");
    dir.holdLibrary(library);
    Loading l(dir.path);
    l.loader->load("Zelvo1");
    std::string why = l.finish();
    // Checked while the loader still lives, so the library was closed by the refusal and not by
    // the loader's destructor.
    EXPECT_FALSE(mapped(dir.library())) << name << ": refused, its library is closed";
    return why;
}

TEST(ModuleRefusals, AModuleOfAnOlderInterfaceIsRefusedAsANewerOneIs) {
    const std::string newer = refusalOf("newer", fake("stale"));
    const std::string older = refusalOf("older", fake("older"));
    ASSERT_NE(newer, "");
    EXPECT_EQ(withoutNumbers(older), withoutNumbers(newer));
    EXPECT_NE(older, newer) << "each names its own version";
}

TEST(ModuleRefusals, ARefusedModuleIsClosedWhateverStepRefusedIt) {
    struct Case {
        const char* name;
        std::function<void(const ModuleFolder&)> make;
    };
    // The first case fails in the module's entry point. The second takes the real library and
    // breaks only its pictures, so the refusal comes from another step of the load.
    const Case cases[] = {
        {"throwingentry", [](const ModuleFolder& d) { d.holdLibrary(fake("throwing")); }},
        {"brokenpictures",
         [](const ModuleFolder& d) {
             d.holdLibrary(real());
             std::ofstream(d.path / "assets/Zelvo1/broken.svg") << "<svg oops";
             // The leading newline starts the new entry on a line of its own, even if the list
             // does not end in one.
             std::ofstream(d.path / "assets/Zelvo1/symbols.txt", std::ios::app)
                 << "\nsymbol Extra 0 0 9 9\nframes 1 broken.svg\n";
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared before the loader, so the folder is removed only after the loader is gone.
        ModuleFolder dir(c.name);
        c.make(dir);
        Loading l(dir.path);
        l.loader->load("Zelvo1");
        EXPECT_NE(l.finish(), "");
        EXPECT_EQ(l.loader->content(), nullptr);
        EXPECT_FALSE(mapped(dir.library()));
    }
}

// A load held up in the background, inside the system's loader, with the module's library mapped.
struct HeldLoad {
    explicit HeldLoad(const char* name) : dir(name), loading(dir.path) {
        // The held module has to be in place before load() is called.
        placeHeldModule(dir.path);
        loading.loader->load("Zelvo1");
    }
    // Runs before the members are destroyed, so a test that stops at a failed assertion still lets
    // the waiting load go on.
    ~HeldLoad() { release(); }
    bool mappedWithin(bool want, std::chrono::seconds limit) const {
        for (const auto until = Clock::now() + limit; Clock::now() < until;) {
            if (mapped(dir.library()) == want) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // Looks once more after the deadline, so a change during the last sleep still counts.
        return mapped(dir.library()) == want;
    }
    // A test may release the load and the destructor then calls this again; the flag makes the
    // second call do nothing.
    void release() {
        if (!released) releaseHeldLoad(dir.path);
        released = true;
    }
    ModuleFolder dir;
    Loading loading;
    bool released = false;
};

TEST(ModuleRefusals, AModuleGivenUpWhileItLoadsIsClosedWhenItsLoadEnds) {
    HeldLoad held("givenup");
    // Once the library is mapped the load is known to be under way, so the unload below falls in
    // the middle of it.
    ASSERT_TRUE(held.mappedWithin(true, std::chrono::seconds(30)));
    held.loading.loader->unload();
    held.release();
    // No completion has been run yet, so the library must be closed without waiting for the stage
    // to run any.
    EXPECT_TRUE(held.mappedWithin(false, std::chrono::seconds(30)));
    held.loading.stage.runCompletions();
    EXPECT_EQ(held.loading.loader->content(), nullptr);
}

TEST(ModuleRefusals, AModuleGivenUpAfterItsLoadEndedButBeforeItCameBackIsClosed) {
    HeldLoad held("givenuplate");
    ASSERT_TRUE(held.mappedWithin(true, std::chrono::seconds(30)));
    held.release();
    // Waits for the result to be queued but does not run it, which leaves the load ended and not
    // yet delivered.
    for (const auto until = Clock::now() + std::chrono::seconds(30);
         held.loading.stage.completions().empty() && Clock::now() < until;)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    ASSERT_FALSE(held.loading.stage.completions().empty()) << "the load never came back";
    held.loading.loader->unload();
    held.loading.stage.runCompletions();
    // Checked at once, without polling: when the completions have run, the library must already be
    // closed.
    EXPECT_FALSE(mapped(held.dir.library()));
    EXPECT_EQ(held.loading.error, "") << "a load given up says nothing";
}

// Where each segment of a library ends in its file.
struct Segments {
    // Reads the ELF header, then the program header table it points to. If the file cannot be read
    // the header stays zero, the table is empty and lastLoad stays unset, which the test asserts
    // against.
    explicit Segments(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        Elf64_Ehdr h{};
        in.read(reinterpret_cast<char*>(&h), sizeof h);
        std::vector<Elf64_Phdr> all(h.e_phnum);
        in.seekg(static_cast<std::streamoff>(h.e_phoff));
        in.read(reinterpret_cast<char*>(all.data()), static_cast<std::streamsize>(all.size() * sizeof(Elf64_Phdr)));
        for (const Elf64_Phdr& p : all) {
            const std::uint64_t end = p.p_offset + p.p_filesz;
            // Chosen by file offset and not by place in the table, so the result is the loadable
            // segment that starts last in the file.
            if (p.p_type == PT_LOAD && (!lastLoad || p.p_offset > lastLoad->p_offset)) lastLoad = p;
            if (p.p_type == PT_DYNAMIC || p.p_type == PT_GNU_RELRO)
                dynamicAndRelroEnd = std::max(dynamicAndRelroEnd, end);
        }
    }
    std::optional<Elf64_Phdr> lastLoad;
    std::uint64_t dynamicAndRelroEnd = 0;
};

TEST(ModuleRefusals, AModuleCutInsideItsLastLoadableSegmentIsCutShort) {
    static_assert(sizeof(void*) == 8, "the cut is worked out on a 64-bit library");
    const Segments s(real());
    ASSERT_TRUE(s.lastLoad);
    const std::uint64_t lastEnd = s.lastLoad->p_offset + s.lastLoad->p_filesz;
    // Cutting one byte must leave the dynamic and relro parts whole, so that only the last segment
    // is damaged. A segment at offset 8192 with 768 bytes ends at 8960, and the file is cut to
    // 8959.
    ASSERT_GT(lastEnd - 1, s.dynamicAndRelroEnd) << "the last segment holds something beyond them";
    ModuleFolder dir("cutshort");
    dir.holdLibrary(real());
    fs::resize_file(dir.library(), lastEnd - 1);
    // Recorded again for the shortened file; the digest of the whole library would no longer
    // match, and that could become the reason given.
    recordDigest(dir.path);
    const std::string why = moduleFileProblem(dir.library().string(), (dir.path / "Zelvo1.sha256").string());
    EXPECT_NE(why.find("cut short"), std::string::npos) << why;
    Loading l(dir.path);
    l.loader->load("Zelvo1");
    EXPECT_NE(l.finish().find("cut short"), std::string::npos) << l.error;
    EXPECT_FALSE(mapped(dir.library()));
}

}  // namespace
}  // namespace zelvo::test
