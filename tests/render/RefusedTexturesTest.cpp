// A texture that cannot be made (a renderer out of memory, a picture past its
// limits): the picture or text is reported once, on standard error in the game's
// form, and from then on draws nothing; it is neither made nor tried again, and
// what lies beneath it shows.
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "platform/scene/MovieClip.h"
#include "platform/text/TextField.h"
#include "support/Offscreen.h"

namespace {

// Which surfaces the renderer may not make a texture of; none unless a test says so.
std::function<bool(SDL_Surface*)> refuseTextureOf;
int texturesAsked = 0;  // while refuseTextureOf is set

}  // namespace

// The game's library calls SDL through this program's own definition, which
// refuses what the test asks and hands the rest to SDL's.
extern "C" SDL_Texture* SDL_CreateTextureFromSurface(SDL_Renderer* renderer, SDL_Surface* surface) {
    using Real = SDL_Texture* (*)(SDL_Renderer*, SDL_Surface*);
    static const Real real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "SDL_CreateTextureFromSurface"));
    if (refuseTextureOf) {
        ++texturesAsked;
        if (refuseTextureOf(surface)) {
            SDL_SetError("refused by the test");
            return nullptr;
        }
    }
    return real(renderer, surface);
}

namespace zelvo::test {
namespace {

std::uint32_t topLeft(SDL_Surface* s) {
    SDL_LockSurface(s);
    const std::uint32_t px = *static_cast<const std::uint32_t*>(s->pixels) & 0xffffff;
    SDL_UnlockSurface(s);
    return px;
}

std::string rect(int w, int h, const char* fill) {
    return "<svg xmlns='http://www.w3.org/2000/svg' width='" + std::to_string(w) + "' height='" + std::to_string(h) +
           "'><rect width='" + std::to_string(w) + "' height='" + std::to_string(h) + "' fill='" + fill + "'/></svg>";
}

std::shared_ptr<const SymbolLibrary> pictures() {
    static std::shared_ptr<const SymbolLibrary> lib = [] {
        const std::string dir = ::testing::TempDir() + "zelvo-refused-textures-" + std::to_string(getpid());
        std::filesystem::create_directories(dir);
        std::ofstream(dir + "/red.svg") << rect(800, 480, "#ff0000");
        std::ofstream(dir + "/blue.svg") << rect(800, 480, "#0000ff");
        std::ofstream(dir + "/green.svg") << rect(40, 40, "#00ff00");
        auto loaded = SymbolLibrary::parse(dir, "symbols.txt",
                                           "symbol red 0 0 800 480\nframes 1 red.svg\n"
                                           "symbol blue 0 0 800 480\nframes 1 blue.svg\n"
                                           "symbol green 0 0 40 40\nframes 1 green.svg\n");
        EXPECT_TRUE(loaded.library) << loaded.error;
        return loaded.library;
    }();
    return lib;
}

struct Refusing {
    explicit Refusing(std::function<bool(SDL_Surface*)> which) {
        refuseTextureOf = std::move(which);
        texturesAsked = 0;
    }
    ~Refusing() { refuseTextureOf = nullptr; }
};

std::uint32_t at(const Image& img, int x, int y) { return img.pixels[static_cast<std::size_t>(y * img.width + x)]; }

int count(const std::string& text, const std::string& piece) {
    int n = 0;
    for (auto at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) ++n;
    return n;
}

TEST(RefusedTextures, APictureIsReportedOnceAndDrawsNothingFromThenOn) {
    Stage stage(800, 480);
    stage.addChild(MovieClip::create(pictures(), "red"));
    auto green = MovieClip::create(pictures(), "green");
    green->x = 100;
    green->y = 100;
    stage.addChild(green);
    Offscreen screen;
    Refusing refusing([](SDL_Surface* s) { return topLeft(s) == 0x00ff00; });
    ::testing::internal::CaptureStderr();
    for (int frame = 0; frame < 5; ++frame) {
        green->x += 1;  // a changed frame each time
        ASSERT_TRUE(screen.renderer().drawIfChanged(stage));
        screen.draw(stage);
    }
    const std::string errors = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(texturesAsked, 2) << "the background once, the refused picture once: never made again";
    EXPECT_EQ(count(errors, "green.svg"), 1) << errors;
    EXPECT_EQ(errors.rfind("Zelvo: ", 0), 0u) << errors;
    EXPECT_NE(errors.find("refused by the test"), std::string::npos) << errors;
    EXPECT_EQ(at(screen.frame(), 120, 120), 0xff0000u) << "nothing drawn where the picture would be";
}

TEST(RefusedTextures, APictureThatWouldCoverTheWindowHidesNothingWhenItCannotBeDrawn) {
    Stage stage(800, 480);
    stage.addChild(MovieClip::create(pictures(), "red"));
    stage.addChild(MovieClip::create(pictures(), "blue"));
    Offscreen screen;
    Refusing refusing([](SDL_Surface* s) { return topLeft(s) == 0x0000ff; });
    ::testing::internal::CaptureStderr();
    screen.renderer().drawIfChanged(stage);
    const std::string errors = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(count(errors, "blue.svg"), 1) << errors;
    EXPECT_EQ(at(screen.frame(), 10, 10), 0xff0000u) << "what lies beneath shows";
}

TEST(RefusedTextures, ATextIsReportedOnceAndDrawsNothing) {
    Stage stage(800, 480);
    auto text = std::make_shared<TextField>();
    text->text = "Refused";
    text->width = 300;
    text->defaultTextFormat.size = 30;
    text->defaultTextFormat.color = 0xffffff;
    stage.addChild(text);
    Offscreen screen;
    Refusing refusing([](SDL_Surface*) { return true; });
    ::testing::internal::CaptureStderr();
    for (int frame = 0; frame < 5; ++frame) screen.draw(stage);
    const std::string errors = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(texturesAsked, 1);
    EXPECT_EQ(count(errors, "\"Refused\""), 1) << errors;
    for (std::uint32_t px : screen.frame().pixels) ASSERT_EQ(px, 0u) << "nothing drawn";
}

// A text the font draws as nothing (no width at all) cannot even be made a surface.
TEST(RefusedTextures, ATextThatDrawsAsNothingIsReportedOnceNotTriedEveryFrame) {
    Stage stage(800, 480);
    auto text = std::make_shared<TextField>();
    text->text = "\xE2\x80\x8B";  // a zero-width space
    text->width = 300;
    text->defaultTextFormat.size = 30;
    stage.addChild(text);
    Offscreen screen;
    ::testing::internal::CaptureStderr();
    for (int frame = 0; frame < 5; ++frame) screen.draw(stage);
    const std::string errors = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(count(errors, "cannot make a texture of the text"), 1) << errors;
}

}  // namespace
}  // namespace zelvo::test
