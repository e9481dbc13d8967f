#include "tools/art/Output.h"

namespace art {

// A one-picture symbol: writes the SVG and its table entry.
void still(Folder& out, Table& t, const std::string& name, const Svg& svg, const std::string& file) {
    out.write(file, svg.text());
    t.symbol(name, svg.x0, svg.y0, svg.x1, svg.y1);
    t.frames(1, 1, file);
}

void stillText(Folder& out, Table& t, const std::string& name, double x0, double y0, double x1, double y1,
               const std::string& svgText, const std::string& file) {
    out.write(file, svgText);
    t.symbol(name, x0, y0, x1, y1);
    t.frames(1, 1, file);
}

}  // namespace art
