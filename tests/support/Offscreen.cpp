/*
 * Gives tests a surface in memory to draw a stage on, and the means to judge the result. Offscreen
 * owns the surface, the SDL software renderer on it and the game's Renderer, built in that order
 * and released in reverse. frame() copies the pixels out, so an Image stays as it is through
 * further drawing. Images from frame() and loadPng() hold the same kind of pixel words, which lets
 * compare() set a fresh frame against a saved one.
 */
#include "support/Offscreen.h"

#include <cairo.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace zelvo::test {

Offscreen::Offscreen(int width, int height) {
    // The format of an X window at depth 24, as the game draws into.
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888);
    if (!surface_) throw std::runtime_error(std::string("no offscreen surface: ") + SDL_GetError());
    sdl_ = SDL_CreateSoftwareRenderer(surface_);
    if (!sdl_) throw std::runtime_error(std::string("no software renderer: ") + SDL_GetError());
    renderer_ = std::make_unique<Renderer>(sdl_, surface_->format->format);
}

Offscreen::~Offscreen() {
    renderer_.reset();  // its textures belong to the SDL renderer
    if (sdl_) SDL_DestroyRenderer(sdl_);
    if (surface_) SDL_FreeSurface(surface_);
}

Image Offscreen::frame() const {
    Image img{surface_->w, surface_->h, std::vector<std::uint32_t>(static_cast<std::size_t>(surface_->w * surface_->h))};
    SDL_LockSurface(surface_);
    for (int y = 0; y < surface_->h; ++y) {
        // Rows are pitch bytes apart, which may be more than width * 4, so each row is found by
        // its byte offset.
        const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const char*>(surface_->pixels) +
                                                                 static_cast<std::ptrdiff_t>(y) * surface_->pitch);
        for (int x = 0; x < surface_->w; ++x) img.pixels[static_cast<std::size_t>(y * img.width + x)] = row[x] & 0xffffff;
    }
    SDL_UnlockSurface(surface_);
    return img;
}

std::string savePng(const Image& image, const std::string& path) {
    // Cairo's RGB24 is the same 0x00RRGGBB word per pixel.
    const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_RGB24, image.width);
    std::vector<unsigned char> data(static_cast<std::size_t>(stride * image.height));
    for (int y = 0; y < image.height; ++y)
        std::memcpy(data.data() + static_cast<std::ptrdiff_t>(y) * stride,
                    image.pixels.data() + static_cast<std::ptrdiff_t>(y) * image.width,
                    static_cast<std::size_t>(image.width) * 4);
    // Cairo borrows data without copying it, so the surface is destroyed while the vector still
    // lives.
    cairo_surface_t* s =
        cairo_image_surface_create_for_data(data.data(), CAIRO_FORMAT_RGB24, image.width, image.height, stride);
    const cairo_status_t st = cairo_surface_write_to_png(s, path.c_str());
    cairo_surface_destroy(s);
    if (st != CAIRO_STATUS_SUCCESS) return "cannot write " + path + ": " + cairo_status_to_string(st);
    return "";
}

std::optional<Image> loadPng(const std::string& path, std::string& error) {
    cairo_surface_t* s = cairo_image_surface_create_from_png(path.c_str());
    // Cairo returns a surface even on failure, never null: the status tells, and the surface is
    // still destroyed.
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        error = "cannot read " + path + ": " + cairo_status_to_string(cairo_surface_status(s));
        cairo_surface_destroy(s);
        return std::nullopt;
    }
    const cairo_format_t format = cairo_image_surface_get_format(s);
    // Both formats take 32 bits per pixel, which the loop below relies on.
    if (format != CAIRO_FORMAT_RGB24 && format != CAIRO_FORMAT_ARGB32) {
        error = path + " is not a colour picture";
        cairo_surface_destroy(s);
        return std::nullopt;
    }
    cairo_surface_flush(s);
    Image img{cairo_image_surface_get_width(s), cairo_image_surface_get_height(s), {}};
    img.pixels.resize(static_cast<std::size_t>(img.width * img.height));
    const unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < img.height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        // Alpha is dropped; cairo's ARGB32 colours are premultiplied, so a translucent pixel reads
        // as if over black.
        for (int x = 0; x < img.width; ++x) img.pixels[static_cast<std::size_t>(y * img.width + x)] = row[x] & 0xffffff;
    }
    cairo_surface_destroy(s);
    return img;
}

Difference compare(const Image& a, const Image& b) {
    // The worst value in every measure; leaving here also keeps the divisions below from dividing
    // by zero.
    if (a.width != b.width || a.height != b.height || a.pixels.empty()) return {255, 1, 255};
    Difference d;
    double sum = 0;
    std::size_t far = 0;
    // Rounded up so that a partial square at the edge gets its own tile: a width of 40 gives (40 +
    // 15) / 16 = 3.
    std::vector<double> tiles(static_cast<std::size_t>(((a.width + kTile - 1) / kTile) * ((a.height + kTile - 1) / kTile)));
    const int tilesPerRow = (a.width + kTile - 1) / kTile;
    for (int y = 0; y < a.height; ++y) {
        for (int x = 0; x < a.width; ++x) {
            const std::size_t i = static_cast<std::size_t>(y * a.width + x);
            int worst = 0, pixel = 0;
            for (int shift : {16, 8, 0}) {
                const int c = std::abs(static_cast<int>((a.pixels[i] >> shift) & 0xff) -
                                       static_cast<int>((b.pixels[i] >> shift) & 0xff));
                pixel += c;
                worst = std::max(worst, c);
            }
            sum += pixel;
            tiles[static_cast<std::size_t>((y / kTile) * tilesPerRow + x / kTile)] += pixel;
            // Channels off by 10, 40 and 0 add 50 to the sums, and the pixel is far because 40 >
            // 32; off by exactly 32 is not far.
            if (worst > kFarThreshold) ++far;
        }
    }
    const double n = static_cast<double>(a.pixels.size());
    d.meanPerChannel = sum / (3 * n);
    d.farShare = static_cast<double>(far) / n;
    for (std::size_t t = 0; t < tiles.size(); ++t) {
        const int tx = static_cast<int>(t) % tilesPerRow * kTile, ty = static_cast<int>(t) / tilesPerRow * kTile;
        // Edge tiles are cut to the picture, so their mean is not diluted: at width 40 the tile
        // from x = 32 counts 8 columns, not 16.
        const int area = (std::min(tx + kTile, a.width) - tx) * (std::min(ty + kTile, a.height) - ty);
        const double mean = tiles[t] / (3.0 * area);
        // A tie keeps the earlier tile; for equal images the place stays 0, 0.
        if (mean > d.worstTile) d.worstTile = mean, d.worstTileX = tx, d.worstTileY = ty;
    }
    return d;
}

}  // namespace zelvo::test
