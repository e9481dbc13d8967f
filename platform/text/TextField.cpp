/*
 * Shortens text without splitting a UTF-8 character and turns colour text into a number.
 */
#include "platform/text/TextField.h"

#include <cstdlib>

namespace zelvo {

std::string excerpt(const std::string& text, std::size_t max) {
    if (text.size() <= max) return text;
    // Continuation bytes look like 10xxxxxx: "né!" (4 bytes) with max 2 steps back to 1 and gives
    // "n...", the dots coming on top of max.
    std::size_t cut = max;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xc0) == 0x80) --cut;
    return text.substr(0, cut) + "...";
}

std::uint32_t TextFormat::colorFromText(const std::string& text) {
    std::string digits = text;
    int base = 10;
    if (digits.rfind("0x", 0) == 0 || digits.rfind("0X", 0) == 0) digits = digits.substr(2), base = 16;
    else if (!digits.empty() && digits[0] == '#') digits = digits.substr(1), base = 16;
    if (digits.empty()) return 0;
    char* end = nullptr;
    const unsigned long v = std::strtoul(digits.c_str(), &end, base);
    // Trailing characters or a value above 0xffffff give 0, the same as real black.
    if (*end != '\0' || v > 0xffffff) return 0;
    return static_cast<std::uint32_t>(v);
}

}  // namespace zelvo
