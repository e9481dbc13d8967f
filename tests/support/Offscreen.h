// A stage drawn offscreen by the game's own Renderer on SDL's software
// renderer, the frames read back as images, written and read as PNG files
// (through cairo, which librsvg already brings) and compared with a tolerance.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/present/Renderer.h"

namespace zelvo::test {

// Opaque pixels as 0x00RRGGBB, row by row.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};

class Offscreen {
public:
    explicit Offscreen(int width = kStageWidth, int height = kStageHeight);
    ~Offscreen();
    Offscreen(const Offscreen&) = delete;
    Offscreen& operator=(const Offscreen&) = delete;

    void draw(const Stage& stage) { renderer_->draw(stage); }
    Renderer& renderer() { return *renderer_; }
    Image frame() const;

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
};

// "" on success, else what went wrong with which file.
std::string savePng(const Image& image, const std::string& path);
std::optional<Image> loadPng(const std::string& path, std::string& error);

struct Difference {
    double meanPerChannel = 0;  // mean absolute difference of R, G and B, 0 to 255
    double farShare = 0;        // share of pixels with a channel off by more than kFarThreshold
    double worstTile = 0;       // the largest meanPerChannel of a kTile x kTile square
    int worstTileX = 0, worstTileY = 0;  // its top-left pixel
};
inline constexpr int kFarThreshold = 32;
inline constexpr int kTile = 16;
// Images of different sizes differ everywhere.
Difference compare(const Image& a, const Image& b);

}  // namespace zelvo::test
