// Draws a stage with an SDL renderer: each picture's bitmap becomes a texture
// once and is reused every frame; texts are rendered with SDL_ttf in the font
// fontconfig finds for their family. Only what shows is drawn: nothing beneath
// an opaque picture that covers the window, opaque pictures unblended, and a
// picture turned too little to move a pixel straight. A frame that differs
// from the last one in a few places redraws only those places.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/scene/Stage.h"
#include "platform/scene/Symbols.h"

namespace zelvo {

class TextField;

class Renderer {
public:
    // targetFormat: the pixel format of what renderer draws into.
    explicit Renderer(SDL_Renderer* renderer, Uint32 targetFormat = SDL_PIXELFORMAT_ARGB8888);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    void draw(const Stage& stage);
    // Draws the stage unless it would look as the last frame drawn did, so a
    // screen at rest costs nothing to show; false when it drew nothing. When
    // the same things are drawn in the same order, only the places where one
    // of them moved or changed are drawn again, over what the target kept.
    bool drawIfChanged(const Stage& stage);
    // Pixels the last frame drawn covered: the whole target or the places redrawn.
    long long lastRedrawnPixels() const { return lastRedrawnPixels_; }
    // The next drawIfChanged draws whatever the stage holds.
    void forgetLastFrame() { lastDrawnValid_ = false; }
    // New pictures are made on threads of their own while a request to end the game is
    // answered; one that comes first leaves them there, draws nothing and is passed on
    // as SDL_QUIT. Then this holds, and the pictures' owners must outlive the process.
    bool leftWorkBehind() const { return leftWorkBehind_; }

    // The font file fontconfig picks for a family, e.g. "Comic Sans MS" -> Comic Neue.
    static std::string fontFileFor(const std::string& family, bool bold);
    // Opens a font file at a size; it is read as every file the game reads is (readWholeFile) into
    // bytes, unless they already hold it, and they must outlive the font. Null, with why, when it cannot.
    static TTF_Font* openFont(const std::string& file, int size, std::string& bytes, std::string& why);

private:
    struct Cached {
        SDL_Texture* texture = nullptr;
        std::uint64_t lastUsed = 0;
        int w = 0, h = 0;
        bool opaque = false;
        int border = 0;  // clear pixels around the picture in the texture, on every side
        bool failed = false;  // the texture could not be made: reported once, it draws nothing and is kept
    };
    // Everything about a text field that changes the pixels it draws: text, colour, size, family, bold,
    // wrapping, width, the height that clips it and the alignment.
    using TextLook = std::tuple<std::string, std::uint32_t, double, std::string, bool, bool, double, double, std::string>;
    static TextLook lookOf(const TextField& field);
    struct Placed {
        const DisplayObject* object;
        Affine m;  // own coordinates to the window's
        const Bitmap* picture = nullptr;
        TextLook text{};    // how a text field looks
        SDL_Rect bounds{};  // the window pixels it may touch, set when drawn
        bool operator==(const Placed& o) const {
            return object == o.object && picture == o.picture && m.a == o.m.a && m.b == o.m.b && m.c == o.m.c &&
                   m.d == o.m.d && m.tx == o.m.tx && m.ty == o.m.ty && text == o.text;
        }
    };
    struct WindowSize {
        int width = 0, height = 0;
    };
    void collect(const DisplayObject& obj, const Affine& parent);
    bool drawCollected(bool mayKeep);  // false when asked to end before the pictures were made
    std::optional<std::vector<SDL_Rect>> changedPlaces(WindowSize window);
    SDL_Rect boundsOf(const Placed& p);
    bool rasterizeNewPictures(WindowSize window);
    std::optional<std::size_t> coveringPicture(WindowSize window) const;
    Cached& textureOf(const Bitmap& bmp);
    bool textureFailed(const Bitmap& bmp) const;
    void drawPicture(const Bitmap& bmp, const Affine& m);
    void drawText(const TextField& field, const Affine& m);
    struct TextPlacement {
        Cached* cached = nullptr;  // null when the text draws nothing
        SDL_Rect src{};
        SDL_FRect dst{};
    };
    TextPlacement placeText(const TextField& field, const Affine& m);
    TTF_Font* font(const std::string& family, int size, bool bold);
    void evictUnused();

    SDL_Renderer* renderer_;
    Uint32 targetFormat_;
    std::uint64_t frame_ = 0;
    std::vector<Placed> drawList_;  // this frame's pictures and texts, bottom to top
    std::vector<Placed> lastDrawn_;
    bool lastDrawnValid_ = false;
    bool leftWorkBehind_ = false;
    long long lastRedrawnPixels_ = 0;
    std::map<std::uint64_t, Cached> textures_;  // by bitmap id
    std::map<std::pair<const TextField*, TextLook>, Cached> texts_;
    std::map<std::tuple<std::string, int, bool>, TTF_Font*> fonts_;
    std::map<std::string, std::string> fontFiles_;  // the bytes of each font file, by its path
};

}  // namespace zelvo
