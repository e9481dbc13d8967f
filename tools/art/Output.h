// The folders and symbol tables the pictures are written into.
#pragma once

#include <filesystem>
#include <fstream>
#include <set>
#include <stdexcept>
#include <string>

#include "tools/art/Svg.h"

namespace art {

struct Folder {
    std::filesystem::path dir;
    std::set<std::string> written;

    void write(const std::string& name, const std::string& content) {
        std::filesystem::create_directories(dir);
        std::ofstream f(dir / name, std::ios::binary);
        f << content;
        if (!f) throw std::runtime_error("cannot write " + (dir / name).string());
        written.insert(name);
    }
    // Removes pictures of an earlier run that this run did not write.
    void prune() {
        for (auto& e : std::filesystem::directory_iterator(dir))
            if (e.path().extension() == ".svg" && !written.count(e.path().filename().string()))
                std::filesystem::remove(e.path());
    }
};

// A symbol table being written: one helper per directive.
struct Table {
    std::string text;
    bool commented = false;  // a comment heads the next symbol
    void comment(const std::string& c) {
        if (!commented && !text.empty()) text += "\n";
        text += "# " + c + "\n";
        commented = true;
    }
    void symbol(const std::string& name, double x0, double y0, double x1, double y1) {
        if (!commented) text += "\n";
        commented = false;
        text += "symbol " + name + " " + num(x0) + " " + num(y0) + " " + num(x1) + " " + num(y1) + "\n";
    }
    void frames(int a, int b, const std::string& file) {
        text += "frames " + std::to_string(a) + (b > a ? "-" + std::to_string(b) : "") + " " + file + "\n";
    }
    void labelAt(const std::string& l, int f) { text += "label " + l + " " + std::to_string(f) + "\n"; }
    void child(const std::string& inst, const std::string& sym, double x, double y, const std::string& shown = "") {
        text += "child " + inst + " " + sym + " " + num(x) + " " + num(y) + (shown.empty() ? "" : " " + shown) + "\n";
    }
    void script(int f, const std::string& a) { text += "script " + std::to_string(f) + " " + a + "\n"; }
};

// A one-picture symbol: writes the SVG and its table entry.
void still(Folder& out, Table& t, const std::string& name, const Svg& svg, const std::string& file);

void stillText(Folder& out, Table& t, const std::string& name, double x0, double y0, double x1, double y1,
               const std::string& svgText, const std::string& file);

}  // namespace art
