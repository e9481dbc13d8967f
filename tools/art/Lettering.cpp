/*
 * Turns a string into SVG stroke paths from a built-in table of letter shapes, so no font is
 * involved. Shapes are stored in units where a capital is 10 high. The label code scales them to
 * the wanted cap height, uses the width of the whole string to find its left edge, then walks the
 * characters and moves each shape into pixels. All shapes join one path, stroked once for the text
 * and, if asked, once beneath it for an edge.
 */
#include "tools/art/Lettering.h"

#include <cctype>
#include <map>

namespace art {

namespace {

// y runs down from 0 at the top of the capitals to 10 at the baseline. The width is that of the
// pen's centre line, so a single upright such as 'I' has width 0 and gets its thickness from the
// stroke alone.
struct Glyph {
    double width;
    const char* d;  // absolute M/L/C commands, Z allowed
};

const std::map<char, Glyph>& glyphs() {
    // Built once, on the first call. Lowercase letters have no entry. Every non-empty shape begins
    // with M, which lets label append one straight after another.
    static const std::map<char, Glyph> g = {
        {'A', {6, "M0 10L3 0L6 10M1.1 6.6L4.9 6.6"}},
        {'B', {5.6, "M0 10L0 0L3.3 0C5.9 0 5.9 4.8 3.3 4.8L0 4.8M3.3 4.8C6.3 4.8 6.3 10 3.3 10L0 10"}},
        {'C', {5.8, "M5.8 2.2C4.6 -0.7 0 -0.7 0 5C0 10.7 4.6 10.7 5.8 7.8"}},
        {'D', {5.8, "M0 0L0 10L2.4 10C6.5 10 6.5 0 2.4 0Z"}},
        {'E', {5, "M5 0L0 0L0 10L5 10M0 5L4 5"}},
        {'F', {5, "M5 0L0 0L0 10M0 5L4 5"}},
        {'G', {6, "M5.8 2.2C4.6 -0.7 0 -0.7 0 5C0 10.7 6 10.7 6 6.2L6 5.6L3.4 5.6"}},
        {'H', {6, "M0 0L0 10M6 0L6 10M0 5L6 5"}},
        {'I', {0, "M0 0L0 10"}},
        {'J', {5, "M5 0L5 7C5 10.9 0 10.9 0 7.6"}},
        {'K', {5.6, "M0 0L0 10M5.4 0L0 6.2M1.9 4.1L5.8 10"}},
        {'L', {5, "M0 0L0 10L5 10"}},
        {'M', {7.4, "M0 10L0 0L3.7 6.6L7.4 0L7.4 10"}},
        {'N', {6, "M0 10L0 0L6 10L6 0"}},
        {'O', {6.4, "M3.2 0C4.97 0 6.4 2.24 6.4 5C6.4 7.76 4.97 10 3.2 10C1.43 10 0 7.76 0 5C0 2.24 1.43 0 3.2 0Z"}},
        {'P', {5.6, "M0 10L0 0L3.3 0C6.2 0 6.2 5.4 3.3 5.4L0 5.4"}},
        {'Q',
         {6.4,
          "M3.2 0C4.97 0 6.4 2.24 6.4 5C6.4 7.76 4.97 10 3.2 10C1.43 10 0 7.76 0 5C0 2.24 1.43 0 3.2 0ZM4 7.2L6.5 "
          "10.6"}},
        {'R', {5.8, "M0 10L0 0L3.3 0C6.2 0 6.2 5.4 3.3 5.4L0 5.4M3 5.4L5.8 10"}},
        {'S', {5.6, "M5.4 1.9C4.4 -0.5 0.3 -0.6 0.3 2.6C0.3 5.5 5.6 4.6 5.6 7.4C5.6 10.7 1 10.7 0 8.1"}},
        {'T', {6, "M0 0L6 0M3 0L3 10"}},
        {'U', {6, "M0 0L0 6.8C0 10.9 6 10.9 6 6.8L6 0"}},
        {'V', {6, "M0 0L3 10L6 0"}},
        {'W', {8.4, "M0 0L2.1 10L4.2 3L6.3 10L8.4 0"}},
        {'X', {6, "M0 0L6 10M6 0L0 10"}},
        {'Y', {6, "M0 0L3 5L6 0M3 5L3 10"}},
        {'Z', {6, "M0 0L6 0L0 10L6 10"}},
        {'0', {5.6, "M2.8 0C4.35 0 5.6 2.24 5.6 5C5.6 7.76 4.35 10 2.8 10C1.25 10 0 7.76 0 5C0 2.24 1.25 0 2.8 0Z"}},
        {'1', {3, "M0 2.2L2.4 0L2.4 10"}},
        {'2', {5.7, "M0.3 2.5C0.8 -0.8 5.5 -0.8 5.5 2.8C5.5 5.1 0 7.4 0 10L5.7 10"}},
        {'3',
         {5.7, "M0.3 1.5C1.5 -0.6 5.4 -0.5 5.4 2.6C5.4 4.6 3.6 5 2.3 5C4 5 5.7 5.6 5.7 7.5C5.7 10.7 1.2 10.7 0 8.5"}},
        {'4', {6, "M4.3 10L4.3 0L0 7L6 7"}},
        {'5', {5.7, "M5.3 0L0.8 0L0.3 4.6C2.5 3.2 5.7 3.8 5.7 7C5.7 10.7 1.2 10.7 0 8.6"}},
        {'6', {5.7, "M5 0.8C2 -0.8 0 2 0 6C0 10.8 5.7 10.8 5.7 7C5.7 3.6 1 3.6 0 6.3"}},
        {'7', {5.7, "M0 0L5.7 0L2 10"}},
        {'8',
         {5.7,
          "M2.85 4.8C-0.2 4.8 -0.2 0 2.85 0C5.9 0 5.9 4.8 2.85 4.8C-0.5 4.8 -0.5 10 2.85 10C6.2 10 6.2 4.8 2.85 4.8Z"}},
        {'9', {5.7, "M5.7 3.7C4.7 6.4 0 6.4 0 3C0 -0.8 5.7 -0.8 5.7 4C5.7 8 3.7 10.8 0.7 9.2"}},
        {'!', {0, "M0 0L0 6.6M0 9.9L0 10"}},
        {'?', {5.4, "M0 2.5C0 -0.8 5.4 -0.8 5.4 2.5C5.4 4.6 2.7 4.8 2.7 7M2.7 9.9L2.7 10"}},
        {'.', {0, "M0 9.9L0 10"}},
        {':', {0, "M0 3L0 3.1M0 9.9L0 10"}},
        {'-', {4, "M0 5.6L4 5.6"}},
        {'\'', {0, "M0 0L0 3"}},
        {' ', {2.6, ""}},
    };
    return g;
}

// Maps a glyph path into pixels: scale s, offset (ox, oy).
std::string mapPath(const char* d, double s, double ox, double oy) {
    std::string out;
    std::string_view v = d;
    size_t i = 0;
    // Numbers alternate x, y, and a letter restarts the pair at x. This suits M, L and C; H or V
    // would break the alternation, and relative commands would wrongly receive the offset.
    bool isX = true;
    while (i < v.size()) {
        char c = v[i];
        if (std::isalpha(static_cast<unsigned char>(c))) {
            out += c;
            isX = true;
            ++i;
        } else if (c == ' ' || c == ',') {
            ++i;
        } else {
            // The first character is taken unchecked so that a minus sign stays with its number.
            size_t j = i + 1;
            while (j < v.size() && (std::isdigit(static_cast<unsigned char>(v[j])) || v[j] == '.')) ++j;
            double val = std::stod(std::string(v.substr(i, j - i)));
            if (!out.empty() && !std::isalpha(static_cast<unsigned char>(out.back()))) out += ' ';
            out += num(isX ? ox + val * s : oy + val * s);
            isX = !isX;
            i = j;
        }
    }
    return out;
}

}  // namespace

double textWidthUnits(std::string_view t) {
    double w = 0;
    for (size_t i = 0; i < t.size(); ++i) {
        auto it = glyphs().find(t[i]);
        w += it == glyphs().end() ? 4 : it->second.width;
        // The gap falls between letters, not after the last: LEFT is 5 + 5 + 5 + 6 plus 3 gaps of
        // 2.3, so 27.9 units, or 41.85 px at a cap height of 15.
        if (i + 1 < t.size()) w += 2.3;
    }
    return w;
}

// Centred text: cx is the middle, cy the middle of the capitals, cap the cap height.
std::string label(std::string_view t, double cx, double cy, double cap, const TextStyle& st) {
    double s = cap / 10;
    double x = cx - textWidthUnits(t) * s / 2, y = cy - cap / 2;
    std::string d;
    for (char c : t) {
        auto it = glyphs().find(c);
        if (it == glyphs().end()) it = glyphs().find('?');
        d += mapPath(it->second.d, s, x, y);
        // The same 2.3 as in textWidthUnits: change both together, or the text drifts off centre.
        x += (it->second.width + 2.3) * s;
    }
    double w = cap * st.weight;
    std::string out;
    // The edge goes first so the fill covers its middle. With cap 18, weight 0.2 and edgeWidth 1.2
    // the fill is 3.6 wide and the edge 6, which leaves 1.2 px showing on each side.
    if (st.edgeWidth > 0) out += path(d, "none", stroke(css(st.edge), w + 2 * st.edgeWidth));
    return out + path(d, "none", stroke(css(st.fill), w));
}

}  // namespace art
