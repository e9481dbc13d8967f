// The renderer draws only what shows: these frames check that what it leaves
// out could not have been seen, and that pictures made on first need behave
// as pictures made up front did.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>

#include <unistd.h>

#include "platform/scene/MovieClip.h"
#include "platform/scene/Stage.h"
#include "platform/text/TextField.h"
#include "support/Offscreen.h"

namespace zelvo::test {
namespace {

constexpr std::uint32_t kRed = 0xff0000, kBlue = 0x0000ff;

std::string rect(int w, int h, const char* fill) {
    return "<svg xmlns='http://www.w3.org/2000/svg' width='" + std::to_string(w) + "' height='" + std::to_string(h) +
           "'><rect width='" + std::to_string(w) + "' height='" + std::to_string(h) + "' fill='" + fill + "'/></svg>";
}

std::shared_ptr<const SymbolLibrary> pictures() {
    static std::shared_ptr<const SymbolLibrary> lib = [] {
        // Tests run side by side in processes of their own: each writes its own files.
        const std::string dir = ::testing::TempDir() + "zelvo-renderer-" + std::to_string(getpid());
        std::filesystem::create_directories(dir);
        std::ofstream(dir + "/red.svg") << rect(800, 480, "#ff0000");
        std::ofstream(dir + "/blue.svg") << rect(800, 480, "#0000ff");
        std::ofstream(dir + "/holed.svg") << "<svg xmlns='http://www.w3.org/2000/svg' width='800' height='480'>"
                                             "<path fill-rule='evenodd' fill='#0000ff' "
                                             "d='M0 0H800V480H0Z M10 10H20V20H10Z'/></svg>";
        std::ofstream(dir + "/block.svg") << rect(40, 40, "#ffffff");
        std::ofstream(dir + "/half.svg") << "<svg xmlns='http://www.w3.org/2000/svg' width='40' height='40'>"
                                            "<rect width='20' height='40' fill='#ffffff'/></svg>";
        std::ofstream(dir + "/rounded.svg") << "<svg xmlns='http://www.w3.org/2000/svg' width='40' height='40'>"
                                               "<rect width='40' height='40' rx='3' fill='#ffffff'/></svg>";
        auto loaded = SymbolLibrary::parse(dir, "symbols.txt",
                                           "symbol red 0 0 800 480\nframes 1 red.svg\n"
                                           "symbol blue 0 0 800 480\nframes 1 blue.svg\n"
                                           "symbol holed 0 0 800 480\nframes 1 holed.svg\n"
                                           "symbol block 0 0 40 40\nframes 1 block.svg\nframes 2 half.svg\n"
                                           "symbol half 0 0 40 40\nframes 1 half.svg\n"
                                           "symbol rounded 0 0 40 40\nframes 1 rounded.svg\n"
                                           "symbol dot 0 0 2 2\nframes 1 block.svg\nframes 2 half.svg\n");
        EXPECT_TRUE(loaded.library) << loaded.error;
        return loaded.library;
    }();
    return lib;
}

std::shared_ptr<MovieClip> add(Stage& stage, const char* symbol, double x = 0, double y = 0, double rotation = 0) {
    auto clip = MovieClip::create(pictures(), symbol);
    clip->x = x;
    clip->y = y;
    clip->rotation = rotation;
    stage.addChild(clip);
    return clip;
}

std::uint32_t at(const Image& img, int x, int y) { return img.pixels[static_cast<std::size_t>(y * img.width + x)]; }

TEST(Renderer, WhatLiesBeneathAPictureShowsUnlessThePictureIsOpaqueAndCoversTheWholeWindow) {
    struct Case {
        const char* over;
        double x;
        int px, py;          // a pixel to look at
        std::uint32_t seen;  // what it shows
    } cases[] = {
        {"blue", 0, 0, 0, kBlue},      // covers: nothing beneath is drawn
        {"blue", -0.5, 0, 0, kBlue},   // a fraction of a pixel left still covers column 0
        {"blue", 1, 0, 0, kRed},       // column 0 is left open
        {"holed", 0, 15, 15, kRed},    // the hole shows the picture beneath
        {"holed", 0, 5, 5, kBlue},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.over) + " at x " + std::to_string(c.x));
        Stage stage(800, 480);
        add(stage, "red");
        add(stage, c.over, c.x);
        Offscreen screen;
        screen.draw(stage);
        EXPECT_EQ(at(screen.frame(), c.px, c.py), c.seen);
    }
}

TEST(Renderer, APictureTurnedTooLittleToMoveACornerByHalfAPixelIsDrawnStraight) {
    // The far corner of the 40 x 40 block is 56.6 px from its registration point:
    // it moves half a pixel at about 0.51 degrees.
    auto frameAt = [](double rotation) {
        Stage stage(800, 480);
        add(stage, "block", 100, 100, rotation);
        Offscreen screen;
        screen.draw(stage);
        return screen.frame();
    };
    const Image straight = frameAt(0);
    for (double rotation : {0.01, -0.3, 0.5}) {
        SCOPED_TRACE(rotation);
        EXPECT_EQ(frameAt(rotation).pixels, straight.pixels);
    }
    for (double rotation : {0.52, -1.0, 5.0}) {
        SCOPED_TRACE(rotation);
        EXPECT_NE(frameAt(rotation).pixels, straight.pixels);
    }
}

TEST(Renderer, ATurnedPictureFadesOutOverAPixelAtItsOutline) {
    // White over black: a pixel the outline crosses shows grey.
    auto partlyCovered = [](const Image& img) {
        int n = 0;
        for (std::uint32_t p : img.pixels) n += (p & 0xff) >= 16 && (p & 0xff) < 240;
        return n;
    };
    constexpr int kOutline = 4 * 40;
    for (double rotation : {10.0, 30.0, -45.0}) {
        SCOPED_TRACE(rotation);
        Stage stage(800, 480);
        add(stage, "rounded", 100, 100, rotation);
        Offscreen screen;
        screen.draw(stage);
        // A hard edge leaves only the rounded corners grey.
        EXPECT_GT(partlyCovered(screen.frame()), kOutline * 3 / 4);
    }
    {
        // It turns about its registration point: half a turn lays it over x and y 60 to 100.
        Stage stage(800, 480);
        add(stage, "rounded", 100, 100, 180);
        Offscreen screen;
        screen.draw(stage);
        const Image img = screen.frame();
        for (int x : {58, 102}) EXPECT_EQ(at(img, x, 80), 0u) << "column " << x;
        for (int x : {61, 98}) EXPECT_EQ(at(img, x, 80), 0xffffffu) << "column " << x;
    }
    // Drawn straight it ends exactly where its pixels do: columns 100 to 119 of the half-filled picture.
    Stage stage(800, 480);
    add(stage, "half", 100, 100);
    Offscreen screen;
    screen.draw(stage);
    const Image img = screen.frame();
    for (int x : {99, 120}) EXPECT_EQ(at(img, x, 120), 0u) << "column " << x;
    for (int x : {100, 119}) EXPECT_EQ(at(img, x, 120), 0xffffffu) << "column " << x;
    for (int y : {99, 140}) EXPECT_EQ(at(img, 110, y), 0u) << "row " << y;
    for (int y : {100, 139}) EXPECT_EQ(at(img, 110, y), 0xffffffu) << "row " << y;
}

TEST(Renderer, APictureDrawnOnceStillTakesThePointerByItsSolidPixelsAndDrawsAgainAlike) {
    Stage stage(800, 480);
    auto half = add(stage, "half", 100, 100);
    Image first;
    {
        Offscreen screen;
        screen.draw(stage);
        first = screen.frame();
    }
    // The texture kept the pixels and is gone with its renderer; the picture is made again.
    Offscreen again;
    again.draw(stage);
    EXPECT_EQ(again.frame().pixels, first.pixels);
    EXPECT_EQ(at(first, 105, 120), 0xffffffu);
    EXPECT_TRUE(half->hitsLocal(5, 20));
    EXPECT_FALSE(half->hitsLocal(35, 20));
}

TEST(Renderer, AFrameIsDrawnAgainOnlyWhenItWouldLookDifferent) {
    Stage stage(800, 480);
    add(stage, "red");
    auto block = add(stage, "block", 100, 100);
    auto text = std::make_shared<TextField>();
    text->text = "45";
    stage.addChild(text);
    Offscreen screen;
    Renderer& r = screen.renderer();
    EXPECT_TRUE(r.drawIfChanged(stage)) << "the first frame";
    EXPECT_FALSE(r.drawIfChanged(stage)) << "nothing changed";
    struct Change {
        const char* what;
        std::function<void()> make;
    } changes[] = {
        {"a move sideways", [&] { block->x += 1; }},
        {"a move down", [&] { block->y += 1; }},
        {"a turn", [&] { block->rotation = 0.01; }},
        {"a frame with another picture", [&] { block->gotoAndStop(2); }},
        {"a hidden picture", [&] { block->visible = false; }},
        {"a new text of the same size", [&] { text->text = "54"; }},
        {"a new text", [&] { text->text = "4"; }},
        {"a new colour of text", [&] { text->defaultTextFormat.color = 0xffffff; }},
        {"a removed text", [&] { stage.removeChild(text.get()); }},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        c.make();
        EXPECT_TRUE(r.drawIfChanged(stage));
        Offscreen whole;
        whole.draw(stage);
        EXPECT_EQ(screen.frame().pixels, whole.frame().pixels) << "as a whole redraw draws it";
        EXPECT_FALSE(r.drawIfChanged(stage));
    }
    r.forgetLastFrame();
    EXPECT_TRUE(r.drawIfChanged(stage)) << "after the window lost what it showed";
}


// Physics may fling a body anywhere, or to no place at all (NaN): wherever it goes it is not
// drawn, the place it left is cleared, and it shows again where it comes back.
TEST(Renderer, APictureFlungAnywhereIsNotDrawnAndWhatShowsStillIs) {
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN(), kInf = std::numeric_limits<double>::infinity();
    const struct {
        double x, y, rotation;
    } flung[] = {{1e300, 0, 0}, {0, -1e300, 0}, {kNaN, 0, 0},     {0, kInf, 0},    {-kInf, 0, 0},
                 {1e10, 1e10, 0}, {-3e9, 0, 45}, {300, 300, kNaN}, {kNaN, kNaN, 30}, {0, -1e20, 1e300}};
    for (const auto& f : flung) {
        SCOPED_TRACE(std::to_string(f.x) + ", " + std::to_string(f.y) + " turned " + std::to_string(f.rotation));
        Stage stage(800, 480);
        add(stage, "block", 100, 100);
        auto away = add(stage, "block", 300, 300);
        auto label = std::make_shared<TextField>();
        label->text = "5";
        away->addChild(label);
        Offscreen screen;
        Renderer& r = screen.renderer();
        r.drawIfChanged(stage);
        away->x = f.x;
        away->y = f.y;
        away->rotation = f.rotation;
        EXPECT_TRUE(r.drawIfChanged(stage));
        const Image shown = screen.frame();
        EXPECT_EQ(std::count(shown.pixels.begin(), shown.pixels.end(), 0xffffffu), 40 * 40) << "one block shows";
        EXPECT_EQ(at(shown, 120, 120), 0xffffffu);
        Offscreen whole;
        whole.draw(stage);
        EXPECT_EQ(whole.frame().pixels, shown.pixels);
        away->x = away->y = 300;
        away->rotation = 0;
        r.drawIfChanged(stage);
        EXPECT_EQ(at(screen.frame(), 320, 320), 0xffffffu) << "back in the window";
    }
}


// Six thousand dots apart from one another that all change on every frame: joined pair by
// pair, their places would take minutes a frame.
TEST(Renderer, ThousandsOfPlacesChangingAtOnceAreRedrawnAtOnce) {
    Stage stage(800, 480);
    std::vector<std::shared_ptr<MovieClip>> dots;
    for (int i = 0; i < 6000; ++i) dots.push_back(add(stage, "dot", 8 * (i % 100), 8 * (i / 100)));
    Offscreen screen;
    Renderer& r = screen.renderer();
    r.drawIfChanged(stage);
    const auto start = std::chrono::steady_clock::now();
    for (int frame = 0; frame < 10; ++frame) {
        for (auto& d : dots) d->advanceFrame();
        EXPECT_TRUE(r.drawIfChanged(stage));
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    Offscreen whole;
    whole.draw(stage);
    EXPECT_EQ(screen.frame().pixels, whole.frame().pixels);
}

}  // namespace
}  // namespace zelvo::test
