// Files that are not what they claim, in every place the game opens one: the
// symbol table, an include, a picture, a font. Each is refused at once, without
// waiting on it or reading it whole, with a message in the game's two forms
// (the file and line, or the file and the symbol) that names it and says why.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>
#include <vector>

#include "platform/present/Renderer.h"
#include "platform/scene/Symbols.h"

namespace zelvo::test {
namespace {

namespace fs = std::filesystem;

const std::string kPicture = "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'><rect width='10' height='10'/></svg>";

// What stands at a file's place.
struct Hostile {
    const char* name;
    std::function<void(const fs::path&)> make;
    const char* says;  // why it is refused, as said of the file
};

void makeFifo(const fs::path& p) { ASSERT_EQ(mkfifo(p.c_str(), 0644), 0); }

const Hostile kHostile[] = {
    {"Fifo", makeFifo, "is not a regular file"},
    {"SymlinkToAFifo",
     [](const fs::path& p) {
         makeFifo(p.string() + ".fifo");
         fs::create_symlink(p.filename().string() + ".fifo", p);
     },
     "is not a regular file"},
    {"DevZero", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }, "is not a regular file"},
    {"Folder", [](const fs::path& p) { fs::create_directory(p); }, "is not a regular file"},
    {"SparseEightGigabytes",
     [](const fs::path& p) {
         std::ofstream(p).close();
         fs::resize_file(p, 8ull << 30);
     },
     "is larger than 67108864 bytes (the limit)"},
    {"Missing", [](const fs::path&) {}, "is missing"},
};

// A folder of its own for each case, with a sound table, picture and include unless a case replaces one.
struct Folder {
    explicit Folder(const std::string& name)
        : dir(fs::path(::testing::TempDir()) / ("zelvo-hostile-" + name + "-" + std::to_string(getpid()))) {
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    ~Folder() {
        unblock();
        fs::remove_all(dir);
    }
    void write(const std::string& file, const std::string& text) const { std::ofstream(dir / file) << text; }
    // A reader waiting in open() on a FIFO of the folder is let go (it then reads an empty file),
    // so that a game that waits fails the test instead of hanging it.
    void unblock() const {
        for (const auto& e : fs::directory_iterator(dir))
            if (fs::is_fifo(e.symlink_status())) {
                const int fd = open(e.path().c_str(), O_WRONLY | O_NONBLOCK);
                if (fd >= 0) close(fd);
            }
    }
    fs::path dir;
};

// Calls load, and lets go of a reader stuck on a FIFO after two seconds.
template <class Load>
auto timed(const Folder& folder, Load load, std::chrono::steady_clock::duration& took) {
    std::atomic<bool> done{false};
    std::thread watchdog([&] {
        for (int i = 0; i < 200 && !done; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        while (!done) {
            folder.unblock();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    });
    const auto start = std::chrono::steady_clock::now();
    auto result = load();
    took = std::chrono::steady_clock::now() - start;
    done = true;
    watchdog.join();
    return result;
}

class HostileFiles : public ::testing::TestWithParam<Hostile> {};

TEST_P(HostileFiles, AsTheSymbolTableAreRefusedNamingTheTable) {
    Folder f(std::string("table-") + GetParam().name);
    GetParam().make(f.dir / "symbols.txt");
    std::chrono::steady_clock::duration took{};
    auto loaded = timed(f, [&] { return SymbolLibrary::load(f.dir.string()); }, took);
    EXPECT_LT(took, std::chrono::seconds(1));
    EXPECT_EQ(loaded.library, nullptr);
    EXPECT_EQ(loaded.error, f.dir.string() + "/symbols.txt: the symbol table " + GetParam().says);
}

TEST_P(HostileFiles, AsAnIncludeAreRefusedNamingTheLineThatIncludesThem) {
    Folder f(std::string("include-") + GetParam().name);
    f.write("symbols.txt", "# a table\ninclude more.txt\n");
    GetParam().make(f.dir / "more.txt");
    std::chrono::steady_clock::duration took{};
    auto loaded = timed(f, [&] { return SymbolLibrary::load(f.dir.string()); }, took);
    EXPECT_LT(took, std::chrono::seconds(1));
    EXPECT_EQ(loaded.library, nullptr);
    EXPECT_EQ(loaded.error, f.dir.string() + "/symbols.txt:2: cannot read more.txt: it " + GetParam().says);
}

TEST_P(HostileFiles, AsAPictureAreRefusedNamingTheFileAndTheSymbol) {
    Folder f(std::string("picture-") + GetParam().name);
    f.write("symbols.txt", "symbol fine 0 0 10 10\nframes 1 fine.svg\nsymbol bad 0 0 10 10\nframes 1 bad.svg\n");
    f.write("fine.svg", kPicture);
    GetParam().make(f.dir / "bad.svg");
    std::chrono::steady_clock::duration took{};
    auto loaded = timed(f, [&] { return SymbolLibrary::load(f.dir.string()); }, took);
    EXPECT_LT(took, std::chrono::seconds(1));
    EXPECT_EQ(loaded.library, nullptr);
    EXPECT_EQ(loaded.error, f.dir.string() + "/symbols.txt: symbol bad: " + f.dir.string() + "/bad.svg: it " +
                                GetParam().says);
}

TEST_P(HostileFiles, AsAFontAreRefused) {
    Folder f(std::string("font-") + GetParam().name);
    GetParam().make(f.dir / "font.otf");
    std::chrono::steady_clock::duration took{};
    std::string bytes, why;
    TTF_Font* font = timed(f, [&] { return Renderer::openFont((f.dir / "font.otf").string(), 16, bytes, why); }, took);
    EXPECT_LT(took, std::chrono::seconds(1));
    EXPECT_EQ(font, nullptr);
    EXPECT_EQ(why, std::string("it ") + GetParam().says);
    if (font) TTF_CloseFont(font);
}

INSTANTIATE_TEST_SUITE_P(Cases, HostileFiles, ::testing::ValuesIn(kHostile),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(HostileFiles, AnEmptyTableOrIncludeIsAnEmptyTableAndAnEmptyPictureIsRefused) {
    Folder f("empty");
    f.write("symbols.txt", "include more.txt\n");
    f.write("more.txt", "");
    auto loaded = SymbolLibrary::load(f.dir.string());
    ASSERT_NE(loaded.library, nullptr) << loaded.error;
    EXPECT_EQ(loaded.library->size(), 0u);
    f.write("symbols.txt", "symbol bad 0 0 10 10\nframes 1 bad.svg\n");
    f.write("bad.svg", "");
    loaded = SymbolLibrary::load(f.dir.string());
    EXPECT_EQ(loaded.library, nullptr);
    EXPECT_EQ(loaded.error.rfind(f.dir.string() + "/symbols.txt: symbol bad: " + f.dir.string() + "/bad.svg: ", 0), 0u)
        << loaded.error;
    std::string bytes, why;
    f.write("font.otf", "");
    EXPECT_EQ(Renderer::openFont((f.dir / "font.otf").string(), 16, bytes, why), nullptr);
    EXPECT_EQ(why, "it is empty");
}

TEST(HostileFiles, AFileThatMayNotBeReadIsRefusedUnlessTheGameRunsAsRoot) {
    Folder f("unreadable");
    f.write("symbols.txt", "symbol a 0 0 10 10\nframes 1 a.svg\n");
    f.write("a.svg", kPicture);
    fs::permissions(f.dir / "symbols.txt", fs::perms::none);
    auto loaded = SymbolLibrary::load(f.dir.string());
    if (geteuid() == 0) {
        EXPECT_NE(loaded.library, nullptr) << "root reads it all the same: " << loaded.error;
    } else {
        EXPECT_EQ(loaded.error, f.dir.string() + "/symbols.txt: the symbol table cannot be read: permission denied");
    }
}

TEST(HostileFiles, AFileAtTheLimitIsReadAndOneByteMoreIsNot) {
    Folder f("limit");
    const fs::path p = f.dir / "symbols.txt";
    std::ofstream(p).close();
    fs::resize_file(p, 64ll << 20);  // NUL bytes: read, then not a table
    std::string bytes;
    EXPECT_EQ(readWholeFile(p.string(), bytes), "");
    EXPECT_EQ(bytes.size(), 64ull << 20);
    fs::resize_file(p, (64ll << 20) + 1);
    EXPECT_EQ(readWholeFile(p.string(), bytes), "is larger than 67108864 bytes (the limit)");
    EXPECT_TRUE(bytes.empty());
}

// A picture refers to no file at all: it is parsed from memory, with nothing to start a path from.
TEST(HostileFiles, APictureCannotMakeTheGameOpenAnotherFile) {
    Folder f("reference");
    makeFifo(f.dir / "image.png");
    f.write("symbols.txt", "symbol a 0 0 10 10\nframes 1 a.svg\n");
    f.write("a.svg", "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' "
                     "width='10' height='10'><image width='10' height='10' xlink:href='image.png'/>"
                     "<image width='10' height='10' xlink:href='file://" + (f.dir / "image.png").string() + "'/></svg>");
    std::chrono::steady_clock::duration took{};
    auto loaded = timed(f, [&] { return SymbolLibrary::load(f.dir.string()); }, took);
    ASSERT_NE(loaded.library, nullptr) << loaded.error;
    const Bitmap* picture = loaded.library->find("a")->pictures[0];
    timed(f, [&] { return picture->pixels().size(); }, took);
    EXPECT_LT(took, std::chrono::seconds(1)) << "drawing it did not wait on the FIFO";
}

// Checked when its table loaded, the picture is then swapped for a FIFO before it is first drawn.
TEST(HostileFiles, APictureThatBecameAFifoAfterItsTableLoadedDrawsNothingAndWaitsForNothing) {
    Folder f("swapped");
    f.write("symbols.txt", "symbol a 0 0 10 10\nframes 1 a.svg\n");
    f.write("a.svg", kPicture);
    auto loaded = SymbolLibrary::load(f.dir.string());
    ASSERT_NE(loaded.library, nullptr) << loaded.error;
    fs::remove(f.dir / "a.svg");
    makeFifo(f.dir / "a.svg");
    const Bitmap* picture = loaded.library->find("a")->pictures[0];
    std::chrono::steady_clock::duration took{};
    ::testing::internal::CaptureStderr();
    const std::vector<std::uint32_t> pixels = timed(f, [&] { return picture->pixels(); }, took);
    const std::string errors = ::testing::internal::GetCapturedStderr();
    EXPECT_LT(took, std::chrono::seconds(1));
    EXPECT_EQ(errors, "Zelvo: " + (f.dir / "a.svg").string() + ": it is not a regular file\n");
    ASSERT_EQ(pixels.size(), 100u);
    for (std::uint32_t px : pixels) ASSERT_EQ(px, 0u) << "nothing drawn";
}

}  // namespace
}  // namespace zelvo::test
