#include "platform/present/Renderer.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <optional>
#include <unordered_set>

#include "platform/events/TickClock.h"
#include "platform/present/Waiting.h"
#include "platform/scene/MovieClip.h"
#include "platform/scene/SideBySide.h"
#include "platform/text/TextField.h"

namespace zelvo {

namespace {
// No window reaches this far from its corner, and every whole pixel within it is exact as a
// float and an int: what lies beyond, flung there by physics say, is not drawn.
constexpr double kFarAway = 1 << 24;

// Whole pixels of any coordinate, towards zero; NaN is nowhere.
int wholePixels(double v) { return std::isnan(v) ? 0 : static_cast<int>(std::clamp(v, -kFarAway, kFarAway)); }

// Whether m places the box (own coordinates) where it could show at all: finite and within reach.
bool drawable(const Affine& m, const Rect& box) {
    for (double v : {m.a, m.b, m.c, m.d, m.tx, m.ty})
        if (!std::isfinite(v)) return false;
    const Rect r = m.enclose(box);
    return r.x0 >= -kFarAway && r.y0 >= -kFarAway && r.x1 <= kFarAway && r.y1 <= kFarAway;
}

// Textures not drawn for this many frames go, so unloaded levels leave nothing behind.
constexpr std::uint64_t kEvictAfterFrames = 90;

// A picture turned so little that none of its corners moves by this many pixels
// is drawn straight: the rotating path costs three times a plain copy, and a
// pile at rest keeps its blocks a few hundredths of a degree off straight.
constexpr double kUnseenCornerShift = 0.5;

// Whether a picture placed by m is drawn as if it were not turned.
bool drawnStraight(const Bitmap& bmp, const Affine& m) {
    const double deg = m.degrees();
    if (deg == 0) return true;
    // Corners turn about the registration point, the origin of the picture's coordinates.
    const double farX = std::max(std::fabs(bmp.x0), std::fabs(bmp.x0 + bmp.width));
    const double farY = std::max(std::fabs(bmp.y0), std::fabs(bmp.y0 + bmp.height));
    const double shift = 2 * std::hypot(farX, farY) * std::sin(std::fabs(deg) * std::numbers::pi / 360);
    return shift < kUnseenCornerShift;
}

SDL_FRect straightRect(const Bitmap& bmp, const Affine& m) {
    double ox, oy;
    m.apply(0, 0, ox, oy);
    return {static_cast<float>(ox + bmp.x0), static_cast<float>(oy + bmp.y0), static_cast<float>(bmp.width),
            static_cast<float>(bmp.height)};
}

// Whether the picture, placed by m, covers the whole window by its size. SDL's
// software renderer truncates a float rectangle to whole pixels.
bool coversWindow(const Bitmap& bmp, const Affine& m, int width, int height) {
    if (!drawnStraight(bmp, m)) return false;
    const SDL_FRect r = straightRect(bmp, m);
    const int x = wholePixels(r.x), y = wholePixels(r.y);
    return x <= 0 && y <= 0 && x + wholePixels(r.w) >= width && y + wholePixels(r.h) >= height;
}

// SDL's software rotation blends only between pixels of the picture, so a turned
// picture would end in a hard, stair-stepped edge: a clear border lets that edge
// fade out over a pixel. The border takes the colour of the edge beside it, so
// that the fade does not darken towards black.
constexpr int kTurnBorder = 1;

std::vector<std::uint32_t> withClearBorder(const std::vector<std::uint32_t>& pixels, int width, int height) {
    const int w = width + 2 * kTurnBorder, h = height + 2 * kTurnBorder;
    std::vector<std::uint32_t> out(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int sx = std::clamp(x - kTurnBorder, 0, width - 1), sy = std::clamp(y - kTurnBorder, 0, height - 1);
            const std::uint32_t p = pixels[static_cast<std::size_t>(sy) * static_cast<std::size_t>(width) +
                                           static_cast<std::size_t>(sx)];
            const bool inside = sx == x - kTurnBorder && sy == y - kTurnBorder;
            out[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)] =
                inside ? p : p & 0x00ffffffu;
        }
    return out;
}

// Whole pixels beyond a drawn rectangle that smoothing or rounding may still touch.
constexpr int kBleed = 2;
// More separate places than this in one frame are redrawn as the one rectangle enclosing them.
constexpr std::size_t kMaxPlaces = 12;
// Joining places pair by pair costs the cube of their number: past this many (a real frame
// has at most 18) they go straight to the one enclosing rectangle.
constexpr std::size_t kMaxPlacesToJoin = 64;

SDL_Rect enclosing(double left, double top, double right, double bottom) {
    const int x = wholePixels(std::floor(left)) - kBleed, y = wholePixels(std::floor(top)) - kBleed;
    return {x, y, wholePixels(std::ceil(right)) + kBleed - x, wholePixels(std::ceil(bottom)) + kBleed - y};
}

SDL_Rect enclosing(const SDL_FRect& r) { return enclosing(r.x, r.y, r.x + r.w, r.y + r.h); }

bool touch(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x <= b.x + b.w && b.x <= a.x + a.w && a.y <= b.y + b.h && b.y <= a.y + a.h;
}

// The places inside the window, those that touch joined into one.
std::vector<SDL_Rect> joined(std::vector<SDL_Rect> places, int width, int height) {
    const SDL_Rect window{0, 0, width, height};
    std::vector<SDL_Rect> out;
    for (const SDL_Rect& p : places) {
        SDL_Rect in;
        if (SDL_IntersectRect(&p, &window, &in)) out.push_back(in);
    }
    for (bool again = out.size() <= kMaxPlacesToJoin; again;) {
        again = false;
        for (std::size_t i = 0; i < out.size() && !again; ++i)
            for (std::size_t j = i + 1; j < out.size(); ++j)
                if (touch(out[i], out[j])) {
                    SDL_UnionRect(&out[i], &out[j], &out[i]);
                    out.erase(out.begin() + static_cast<std::ptrdiff_t>(j));
                    again = true;
                    break;
                }
    }
    if (out.size() > kMaxPlaces) {
        for (std::size_t i = 1; i < out.size(); ++i) SDL_UnionRect(&out[0], &out[i], &out[0]);
        out.resize(1);
    }
    return out;
}
}  // namespace

Renderer::Renderer(SDL_Renderer* renderer, Uint32 targetFormat) : renderer_(renderer), targetFormat_(targetFormat) {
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

TTF_Font* Renderer::openFont(const std::string& file, int size, std::string& bytes, std::string& why) {
    if (bytes.empty()) {
        why = readWholeFile(file, bytes);
        if (why.empty() && bytes.empty()) why = "is empty";
        if (!why.empty()) {
            why = "it " + why;
            return nullptr;
        }
    }
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    TTF_Font* f = rw ? TTF_OpenFontRW(rw, 1, size) : nullptr;  // closes rw, opened or not
    if (!f) why = TTF_GetError();
    return f;
}

TTF_Font* Renderer::font(const std::string& family, int size, bool bold) {
    auto key = std::make_tuple(family, size, bold);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    TTF_Font* f = nullptr;
    const std::string file = fontFileFor(family, bold);
    std::string why = "no font for \"" + family + "\" or a look-alike is installed";
    if (!file.empty()) {
        f = openFont(file, size, fontFiles_[file], why);
        if (!f) why = "the font " + file + " for \"" + family + "\" cannot be opened: " + why;
    }
    // Tried once: a text in a font that cannot be had is reported here and draws nothing.
    if (!f) std::fprintf(stderr, "Zelvo: %s\n", why.c_str());
    fonts_[key] = f;
    return f;
}

void Renderer::draw(const Stage& stage) {
    drawList_.clear();
    for (auto& c : stage.children()) collect(*c, Affine{});
    drawCollected(false);
}

bool Renderer::drawIfChanged(const Stage& stage) {
    drawList_.clear();
    for (auto& c : stage.children()) collect(*c, Affine{});
    if (lastDrawnValid_ && drawList_ == lastDrawn_) {
        // The frame shown is this one: what it used is in use still, and what it did not can go.
        ++frame_;
        auto stillUsed = [this](auto& cache) {
            for (auto& [key, c] : cache)
                if (c.lastUsed == frame_ - 1) c.lastUsed = frame_;
        };
        stillUsed(textures_);
        stillUsed(texts_);
        evictUnused();
        return false;
    }
    return drawCollected(true);
}

bool Renderer::drawCollected(bool mayKeep) {
    ++frame_;
    WindowSize window;  // stays empty when SDL cannot tell
    SDL_GetRendererOutputSize(renderer_, &window.width, &window.height);
    if (!rasterizeNewPictures(window)) return false;
    const std::optional<std::size_t> cover = coveringPicture(window);
    const std::optional<std::vector<SDL_Rect>> places = mayKeep ? changedPlaces(window) : std::nullopt;
    auto drawItem = [this](const Placed& p) {
        if (auto* text = dynamic_cast<const TextField*>(p.object)) drawText(*text, p.m);
        else drawPicture(*p.picture, p.m);
    };
    if (!places) {
        for (Placed& p : drawList_) p.bounds = boundsOf(p);
        if (!cover) {
            SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
            SDL_RenderClear(renderer_);
        }
        for (std::size_t i = cover.value_or(0); i < drawList_.size(); ++i) drawItem(drawList_[i]);
        lastRedrawnPixels_ = static_cast<long long>(window.width) * window.height;
    } else {
        // Each place is drawn afresh from the bottom, clipped to it; the rest of the target keeps the last frame.
        std::vector<bool> drawn(drawList_.size(), false);
        lastRedrawnPixels_ = 0;
        for (const SDL_Rect& place : *places) {
            SDL_RenderSetClipRect(renderer_, &place);
            if (!cover) {
                SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
                SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
                SDL_RenderFillRect(renderer_, &place);
            }
            for (std::size_t i = cover.value_or(0); i < drawList_.size(); ++i)
                if (SDL_HasIntersection(&drawList_[i].bounds, &place)) {
                    drawItem(drawList_[i]);
                    drawn[i] = true;
                }
            lastRedrawnPixels_ += static_cast<long long>(place.w) * place.h;
        }
        SDL_RenderSetClipRect(renderer_, nullptr);
        // What still shows untouched is in use all the same.
        for (std::size_t i = cover.value_or(0); i < drawList_.size(); ++i) {
            if (drawn[i]) continue;
            if (auto* text = dynamic_cast<const TextField*>(drawList_[i].object)) placeText(*text, drawList_[i].m);
            else if (auto it = textures_.find(drawList_[i].picture->id); it != textures_.end())
                it->second.lastUsed = frame_;
        }
    }
    std::swap(lastDrawn_, drawList_);
    lastDrawnValid_ = true;
    evictUnused();
    return true;
}

// Where this frame differs from the last, when the same things are drawn in the
// same order; none when the frame must be drawn whole.
std::optional<std::vector<SDL_Rect>> Renderer::changedPlaces(WindowSize window) {
    if (!lastDrawnValid_ || drawList_.size() != lastDrawn_.size() || window.width <= 0 || window.height <= 0)
        return std::nullopt;
    std::vector<SDL_Rect> places;
    for (std::size_t i = 0; i < drawList_.size(); ++i) {
        const Placed& was = lastDrawn_[i];
        Placed& is = drawList_[i];
        if (was.object != is.object) return std::nullopt;
        if (was == is) {
            is.bounds = was.bounds;
            continue;
        }
        is.bounds = boundsOf(is);
        places.push_back(was.bounds);
        places.push_back(is.bounds);
    }
    return joined(std::move(places), window.width, window.height);
}

// The window pixels a picture or text may touch when drawn.
SDL_Rect Renderer::boundsOf(const Placed& p) {
    if (auto* text = dynamic_cast<const TextField*>(p.object)) {
        const TextPlacement t = placeText(*text, p.m);
        return t.cached ? enclosing(t.dst) : SDL_Rect{0, 0, 0, 0};
    }
    const Bitmap& bmp = *p.picture;
    if (drawnStraight(bmp, p.m)) return enclosing(straightRect(bmp, p.m));
    double left = 0, top = 0, right = 0, bottom = 0;
    bool first = true;
    for (double x : {bmp.x0, bmp.x0 + bmp.width})
        for (double y : {bmp.y0, bmp.y0 + bmp.height}) {
            double ox, oy;
            p.m.apply(x, y, ox, oy);
            left = first ? ox : std::min(left, ox);
            right = first ? ox : std::max(right, ox);
            top = first ? oy : std::min(top, oy);
            bottom = first ? oy : std::max(bottom, oy);
            first = false;
        }
    return enclosing(left, top, right, bottom);
}

void Renderer::collect(const DisplayObject& obj, const Affine& parent) {
    if (!obj.visible) return;
    const Affine m = obj.local().then(parent);
    if (auto* text = dynamic_cast<const TextField*>(&obj)) {
        if (drawable(m, {0, 0, text->width, text->height})) drawList_.push_back({&obj, m, nullptr, lookOf(*text)});
        return;
    }
    if (auto* clip = dynamic_cast<const MovieClip*>(&obj); clip && clip->picture()) {
        const Bitmap& bmp = *clip->picture();
        if (drawable(m, {bmp.x0, bmp.y0, bmp.x0 + bmp.width, bmp.y0 + bmp.height}))
            drawList_.push_back({&obj, m, &bmp, {}});
    }
    if (auto* box = dynamic_cast<const Container*>(&obj))
        for (auto& c : box->children()) collect(*c, m);
}

// A screen shown for the first time needs several pictures at once: rasterize
// them side by side. Beneath the topmost picture that covers the window by its
// size nothing is needed while that picture turns out opaque, as a background does.
bool Renderer::rasterizeNewPictures(WindowSize window) {
    std::vector<const Bitmap*> fresh;
    std::unordered_set<const Bitmap*> listed;
    for (std::size_t i = drawList_.size(); i-- > 0;) {
        const Bitmap* bmp = drawList_[i].picture;
        if (!bmp) continue;
        if (textures_.find(bmp->id) == textures_.end() && listed.insert(bmp).second)
            fresh.push_back(bmp);
        if (coversWindow(*bmp, drawList_[i].m, window.width, window.height)) break;
    }
    if (fresh.empty()) return true;
    const DetachedWork making([fresh] { sideBySide(fresh.size(), [&fresh](std::size_t i) { fresh[i]->pixels(); }); });
    if (making.wait() == Waited::AskedToEnd) {
        leftWorkBehind_ = true;
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
        return false;
    }
    // Made now, so that a picture whose texture cannot be made is known before it could hide what lies beneath.
    for (const Bitmap* bmp : fresh) textureOf(*bmp);
    return true;
}

// The topmost opaque picture that covers the window hides everything beneath it.
std::optional<std::size_t> Renderer::coveringPicture(WindowSize window) const {
    if (window.width <= 0 || window.height <= 0) return {};
    for (std::size_t i = drawList_.size(); i-- > 0;) {
        const Bitmap* bmp = drawList_[i].picture;
        if (bmp && coversWindow(*bmp, drawList_[i].m, window.width, window.height) && bmp->opaque() &&
            !textureFailed(*bmp))
            return i;
    }
    return {};
}

bool Renderer::textureFailed(const Bitmap& bmp) const {
    auto it = textures_.find(bmp.id);
    return it != textures_.end() && it->second.failed;
}

Renderer::Cached& Renderer::textureOf(const Bitmap& bmp) {
    Cached& c = textures_[bmp.id];
    if (!c.texture && !c.failed) {
        // An opaque picture is a background, copied fast in the target's format and never turned.
        const int border = bmp.opaque() || bmp.width <= 0 || bmp.height <= 0 ? 0 : kTurnBorder;
        std::vector<std::uint32_t> bordered;
        if (border) bordered = withClearBorder(bmp.pixels(), bmp.width, bmp.height);
        const std::uint32_t* pixels = border ? bordered.data() : bmp.pixels().data();
        const int w = bmp.width + 2 * border, h = bmp.height + 2 * border;
        // Opaque pixels already are those of a 32-bit target without alpha, whose top byte is
        // never read: handed over as they are, they are copied once, not converted first.
        const Uint32 format = bmp.opaque() && targetFormat_ == SDL_PIXELFORMAT_RGB888 ? SDL_PIXELFORMAT_RGB888
                                                                                      : SDL_PIXELFORMAT_ARGB8888;
        SDL_Surface* s =
            SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(pixels), w, h, 32, w * 4, format);
        // An opaque picture in the target's own format is copied row by row, not converted pixel by pixel.
        SDL_Surface* source = s;
        if (bmp.opaque() && targetFormat_ != format)
            if (SDL_Surface* converted = SDL_ConvertSurfaceFormat(s, targetFormat_, 0)) source = converted;
        c.texture = s ? SDL_CreateTextureFromSurface(renderer_, source) : nullptr;
        if (!c.texture) {
            // Never tried again: that would rasterize the picture anew on every frame.
            c.failed = true;
            std::fprintf(stderr, "Zelvo: %s: cannot make a texture of the picture, it is not drawn: %s\n",
                         bmp.path().c_str(), SDL_GetError());
        }
        if (source != s) SDL_FreeSurface(source);
        SDL_FreeSurface(s);
        // Smooth edges on tilted pieces; drawn straight at their own size they
        // are copied pixel for pixel all the same.
        if (c.texture) SDL_SetTextureScaleMode(c.texture, SDL_ScaleModeLinear);
        c.w = bmp.width;
        c.h = bmp.height;
        c.opaque = bmp.opaque();
        c.border = border;
        bmp.releasePixels();  // the texture holds them now, or they are never drawn
    }
    c.lastUsed = frame_;
    return c;
}

void Renderer::drawPicture(const Bitmap& bmp, const Affine& m) {
    Cached& c = textureOf(bmp);
    if (!c.texture) return;
    SDL_FRect dst = straightRect(bmp, m);
    if (drawnStraight(bmp, m)) {
        const SDL_Rect picture{c.border, c.border, c.w, c.h};
        SDL_SetTextureBlendMode(c.texture, c.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_RenderCopyF(renderer_, c.texture, &picture, &dst);
        return;
    }
    // The whole texture, border and all: a part of it would be copied out again on every draw.
    const auto border = static_cast<float>(c.border);
    dst = {dst.x - border, dst.y - border, dst.w + 2 * border, dst.h + 2 * border};
    // The registration point is the origin of m; the bitmap starts at (x0, y0) from it.
    SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_BLEND);
    SDL_FPoint centre{static_cast<float>(-bmp.x0) + border, static_cast<float>(-bmp.y0) + border};
    SDL_RenderCopyExF(renderer_, c.texture, nullptr, &dst, m.degrees(), &centre, SDL_FLIP_NONE);
}

Renderer::TextPlacement Renderer::placeText(const TextField& field, const Affine& m) {
    if (field.text.empty()) return {};
    const TextFormat& f = field.defaultTextFormat;
    Cached& c = texts_[{&field, lookOf(field)}];
    if (c.failed) {
        c.lastUsed = frame_;  // kept while it is to be shown, so it is neither tried nor reported again
        return {};
    }
    if (!c.texture) {
        TTF_Font* ttf = font(f.font, wholePixels(f.size), f.bold);
        if (!ttf) return {};
        SDL_Color col{static_cast<Uint8>(f.color >> 16), static_cast<Uint8>(f.color >> 8),
                      static_cast<Uint8>(f.color), 255};
        SDL_Surface* s = field.multiline
                             ? TTF_RenderUTF8_Blended_Wrapped(ttf, field.text.c_str(), col,
                                                              static_cast<Uint32>(std::max(0, wholePixels(field.width))))
                             : TTF_RenderUTF8_Blended(ttf, field.text.c_str(), col);
        if (s) {
            c.texture = SDL_CreateTextureFromSurface(renderer_, s);
            c.w = s->w;
            c.h = s->h;
            SDL_FreeSurface(s);
        }
        // A text that cannot be drawn or made a texture of is reported once, not tried again every frame.
        if (!c.texture) {
            c.failed = true;
            c.lastUsed = frame_;
            std::fprintf(stderr, "Zelvo: cannot make a texture of the text \"%s\", it is not drawn: %s\n",
                         excerpt(field.text, 60).c_str(), SDL_GetError());
            return {};
        }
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
        src.w = std::min(c.w, wholePixels(field.width));
        src.h = std::min(c.h, wholePixels(field.height));
    }
    return {&c, src,
            {static_cast<float>(left), static_cast<float>(oy), static_cast<float>(src.w), static_cast<float>(src.h)}};
}

Renderer::TextLook Renderer::lookOf(const TextField& field) {
    const TextFormat& f = field.defaultTextFormat;
    return {field.text, f.color, f.size, f.font, f.bold, field.multiline, field.width, field.height, f.align};
}

void Renderer::drawText(const TextField& field, const Affine& m) {
    const TextPlacement t = placeText(field, m);
    if (t.cached) SDL_RenderCopyF(renderer_, t.cached->texture, &t.src, &t.dst);
}

void Renderer::evictUnused() {
    if (frame_ % kTicksPerSecond != 0) return;  // once a second of frames
    // A picture whose texture failed stays, so that it is neither tried nor reported again (its id is
    // never reused); a text that failed goes like any other, being known only by its field's address.
    auto evict = [this](auto& cache, bool keepFailed) {
        std::erase_if(cache, [this, keepFailed](auto& entry) {
            const bool stale = !(keepFailed && entry.second.failed) && frame_ - entry.second.lastUsed > kEvictAfterFrames;
            if (stale && entry.second.texture) SDL_DestroyTexture(entry.second.texture);
            return stale;
        });
    };
    evict(textures_, true);
    evict(texts_, false);
}

}  // namespace zelvo
