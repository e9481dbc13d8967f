#include "platform/present/Renderer.h"

#include <fontconfig/fontconfig.h>

#include <cmath>

#include "platform/events/TickClock.h"
#include "platform/scene/MovieClip.h"
#include "platform/text/TextField.h"

namespace zelvo {

namespace {
// Textures not drawn for this many frames go, so unloaded levels leave nothing behind.
constexpr std::uint64_t kEvictAfterFrames = 90;
// Turned less than this, a picture moves no pixel by a fifth of one (0.17 px
// across 200 px) and is copied crisp instead of resampled.
constexpr double kUprightDegrees = 0.05;
}  // namespace

Renderer::Renderer(SDL_Renderer* renderer) : renderer_(renderer) {
    if (!TTF_WasInit()) TTF_Init();
}

Renderer::~Renderer() {
    for (auto& [id, c] : textures_) SDL_DestroyTexture(c.texture);
    for (auto& [key, c] : texts_) SDL_DestroyTexture(c.texture);
    for (auto& [key, f] : fonts_)
        if (f) TTF_CloseFont(f);
}

std::string Renderer::fontFileFor(const std::string& family, bool bold) {
    FcInit();
    FcPattern* pat = FcPatternCreate();
    FcPatternAddString(pat, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(pat, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcConfigSubstitute(nullptr, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult res;
    FcPattern* match = FcFontMatch(nullptr, pat, &res);
    std::string file;
    FcChar8* path = nullptr;
    if (match && FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch) file = reinterpret_cast<char*>(path);
    if (match) FcPatternDestroy(match);
    FcPatternDestroy(pat);
    return file;
}

TTF_Font* Renderer::font(const std::string& family, int size, bool bold) {
    auto key = std::make_tuple(family, size, bold);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    TTF_Font* f = nullptr;
    const std::string file = fontFileFor(family, bold);
    if (!file.empty()) f = TTF_OpenFont(file.c_str(), size);
    fonts_[key] = f;
    return f;
}

void Renderer::draw(const Stage& stage) {
    ++frame_;
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    for (auto& c : stage.children()) drawObject(*c, Affine{});
    evictUnused();
}

void Renderer::drawObject(const DisplayObject& obj, const Affine& parent) {
    if (!obj.visible) return;
    const Affine m = obj.local().then(parent);
    if (auto* text = dynamic_cast<const TextField*>(&obj)) {
        drawText(*text, m);
        return;
    }
    if (auto* clip = dynamic_cast<const MovieClip*>(&obj)) {
        if (const Bitmap* bmp = clip->picture()) {
            Cached& c = textures_[bmp->id];
            if (!c.texture) {
                SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(
                    const_cast<std::uint32_t*>(bmp->pixels.data()), bmp->width, bmp->height, 32, bmp->width * 4,
                    SDL_PIXELFORMAT_ARGB8888);
                c.texture = SDL_CreateTextureFromSurface(renderer_, s);
                SDL_FreeSurface(s);
                SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_BLEND);
                // Smooth edges on tilted pieces; drawn untilted at their own size they
                // are copied pixel for pixel all the same.
                SDL_SetTextureScaleMode(c.texture, SDL_ScaleModeLinear);
                c.w = bmp->width;
                c.h = bmp->height;
            }
            c.lastUsed = frame_;
            // The registration point is the origin of m; the bitmap starts at (x0, y0) from it.
            double ox, oy;
            m.apply(0, 0, ox, oy);
            const double deg = m.degrees();
            SDL_FRect dst{static_cast<float>(ox + bmp->x0), static_cast<float>(oy + bmp->y0),
                          static_cast<float>(c.w), static_cast<float>(c.h)};
            SDL_FPoint centre{static_cast<float>(-bmp->x0), static_cast<float>(-bmp->y0)};
            if (std::fabs(deg) < kUprightDegrees)
                SDL_RenderCopyF(renderer_, c.texture, nullptr, &dst);
            else
                SDL_RenderCopyExF(renderer_, c.texture, nullptr, &dst, deg, &centre, SDL_FLIP_NONE);
        }
    }
    if (auto* box = dynamic_cast<const Container*>(&obj))
        for (auto& c : box->children()) drawObject(*c, m);
}

void Renderer::drawText(const TextField& field, const Affine& m) {
    if (field.text.empty()) return;
    const TextFormat& f = field.defaultTextFormat;
    auto key = std::make_tuple(&field, field.text, f.color, static_cast<int>(f.size), f.font, f.bold,
                               field.multiline, field.width);
    Cached& c = texts_[key];
    if (!c.texture) {
        TTF_Font* ttf = font(f.font, static_cast<int>(f.size), f.bold);
        if (!ttf) return;
        SDL_Color col{static_cast<Uint8>(f.color >> 16), static_cast<Uint8>(f.color >> 8),
                      static_cast<Uint8>(f.color), 255};
        SDL_Surface* s = field.multiline
                             ? TTF_RenderUTF8_Blended_Wrapped(ttf, field.text.c_str(), col,
                                                              static_cast<Uint32>(field.width))
                             : TTF_RenderUTF8_Blended(ttf, field.text.c_str(), col);
        if (!s) return;
        c.texture = SDL_CreateTextureFromSurface(renderer_, s);
        c.w = s->w;
        c.h = s->h;
        SDL_FreeSurface(s);
    }
    c.lastUsed = frame_;
    double ox, oy;
    m.apply(0, 0, ox, oy);
    double left = ox;
    if (f.align == "center") left = ox + (field.width - c.w) / 2;
    else if (f.align == "right") left = ox + field.width - c.w;
    // A message stays inside its panel, however long it is.
    SDL_Rect src{0, 0, c.w, c.h};
    if (field.multiline) {
        src.w = std::min(c.w, static_cast<int>(field.width));
        src.h = std::min(c.h, static_cast<int>(field.height));
    }
    SDL_FRect dst{static_cast<float>(left), static_cast<float>(oy), static_cast<float>(src.w), static_cast<float>(src.h)};
    SDL_RenderCopyF(renderer_, c.texture, &src, &dst);
}

void Renderer::evictUnused() {
    if (frame_ % kTicksPerSecond != 0) return;  // once a second of frames
    auto evict = [this](auto& cache) {
        std::erase_if(cache, [this](auto& entry) {
            const bool stale = frame_ - entry.second.lastUsed > kEvictAfterFrames;
            if (stale) SDL_DestroyTexture(entry.second.texture);
            return stale;
        });
    };
    evict(textures_);
    evict(texts_);
}

}  // namespace zelvo
