// Text fields with a text format. The font is a family name resolved by the
// presenter (through fontconfig), so a missing family falls back to a look-alike.
#pragma once

#include <cstdint>
#include <string>

#include "platform/scene/DisplayObject.h"

namespace zelvo {

// The family every text of the game asks for.
inline constexpr const char* kGameFont = "Comic Sans MS";

struct TextFormat {
    std::string font = "sans-serif";
    double size = 12;
    bool bold = false;
    std::uint32_t color = 0x000000;  // 0xRRGGBB
    std::string align = "left";      // "left", "center" or "right"

    // Reads a colour written as text ("0xffffff", "#ffffff" or "16777215"); black when unreadable.
    static std::uint32_t colorFromText(const std::string& text);
};

// At most max bytes of text, cut between UTF-8 characters and marked "..." where cut:
// what a message quotes of its input, so that no input can flood a message.
std::string excerpt(const std::string& text, std::size_t max);

class TextField : public DisplayObject {
public:
    double width = 100;
    double height = 100;
    std::string text;
    TextFormat defaultTextFormat;
    bool multiline = false;

    // A multiline text is drawn inside its width and height: what does not fit is cut off.
    Rect localBounds() const override { return {0, 0, width, height}; }
    // Texts are read, not clicked: a click falls through to the picture beneath.
    bool takesPointer() const override { return false; }
};

}  // namespace zelvo
