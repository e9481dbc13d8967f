#include "platform/scene/Symbols.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <functional>
#include <cmath>
#include <fstream>
#include <set>
#include <sstream>

namespace zelvo {

namespace {

std::atomic<std::uint64_t> nextBitmapId{1};

// Pictures larger than this are surely a typo in the bounds, not art.
constexpr double kMaxPictureSide = 8192;

std::string readFile(const std::string& path, bool& ok) {
    std::ifstream in(path, std::ios::binary);
    ok = static_cast<bool>(in);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The parsed picture, or null with why set.
RsvgHandle* openPicture(const std::string& path, std::string& why) {
    GError* err = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_file(path.c_str(), &err);
    if (!handle) {
        why = err ? err->message : "unreadable picture";
        if (err) g_error_free(err);
    }
    return handle;
}

// Parses the picture without drawing it: what is malformed is found when the
// table loads, while drawing, the costly part, waits until the picture is needed.
std::string checkPicture(const std::string& path) {
    std::string why;
    if (RsvgHandle* handle = openPicture(path, why)) g_object_unref(handle);
    return why;
}

// Draws the picture into w x h premultiplied pixels; returns why it could not.
std::string rasterize(const std::string& path, const Rect& bounds, int w, int h, std::vector<std::uint32_t>& out) {
    std::string msg;
    RsvgHandle* handle = openPicture(path, msg);
    if (!handle) return msg;
    GError* err = nullptr;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(surface);
    RsvgRectangle viewport{0, 0, bounds.x1 - bounds.x0, bounds.y1 - bounds.y0};
    if (!rsvg_handle_render_document(handle, cr, &viewport, &err)) {
        msg = err ? err->message : "cannot draw picture";
        if (err) g_error_free(err);
    } else {
        cairo_surface_flush(surface);
        out.resize(static_cast<std::size_t>(w) * h);
        const int stride = cairo_image_surface_get_stride(surface);
        const unsigned char* data = cairo_image_surface_get_data(surface);
        for (int row = 0; row < h; ++row)
            std::memcpy(&out[static_cast<std::size_t>(row) * w], data + row * stride, static_cast<std::size_t>(w) * 4);
    }
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    g_object_unref(handle);
    return msg;
}

bool parseNumber(const std::string& word, double& out) {
    try {
        std::size_t used = 0;
        out = std::stod(word, &used);
        return used == word.size() && std::isfinite(out);
    } catch (...) {
        return false;
    }
}

bool parseInt(const std::string& word, int& out) {
    double d = 0;
    if (!parseNumber(word, d) || d != std::floor(d) || d < 1 || d > 100000) return false;
    out = static_cast<int>(d);
    return true;
}

// A picture name stays inside its folder: no directories, no way up.
bool plainFileName(const std::string& name) {
    if (name.empty() || name[0] == '.') return false;
    for (char c : name)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.'))
            return false;
    return true;
}

std::vector<std::string> words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

}  // namespace

Bitmap::Bitmap(std::string path, const Rect& bounds)
    : id(nextBitmapId++),
      width(static_cast<int>(std::ceil(bounds.x1 - bounds.x0))),
      height(static_cast<int>(std::ceil(bounds.y1 - bounds.y0))),
      x0(bounds.x0),
      y0(bounds.y0),
      path_(std::move(path)),
      bounds_(bounds) {}

void Bitmap::rasterizeOnce() const {
    if (!pixels_.empty() || width <= 0 || height <= 0) return;
    const std::string why = rasterize(path_, bounds_, width, height, pixels_);
    if (!why.empty()) {
        // The file passed its check when the table loaded; draw nothing rather than stop the game.
        std::fprintf(stderr, "Zelvo: %s: %s\n", path_.c_str(), why.c_str());
        pixels_.assign(static_cast<std::size_t>(width) * height, 0);
    }
    // Cairo premultiplies; SDL's software renderer blends straight colour only.
    bool opaque = true;
    for (std::uint32_t& px : pixels_) {
        const std::uint32_t a = px >> 24;
        opaque = opaque && a == 255;
        if (a == 0 || a == 255) continue;
        auto straight = [a](std::uint32_t c) { return std::min<std::uint32_t>(255, (c * 255 + a / 2) / a); };
        px = (a << 24) | (straight((px >> 16) & 0xff) << 16) | (straight((px >> 8) & 0xff) << 8) |
             straight(px & 0xff);
    }
    if (!rasterized_) {
        constexpr std::uint32_t kSolidEnough = 0x10;  // of 255: faint shadows do not take the pointer
        solid_.resize(pixels_.size());
        for (std::size_t i = 0; i < pixels_.size(); ++i) solid_[i] = (pixels_[i] >> 24) >= kSolidEnough;
        opaque_ = opaque;
        rasterized_ = true;
    }
}

const std::vector<std::uint32_t>& Bitmap::pixels() const {
    std::lock_guard lock(mutex_);
    rasterizeOnce();
    return pixels_;
}

bool Bitmap::opaque() const {
    std::lock_guard lock(mutex_);
    if (!rasterized_) rasterizeOnce();
    return opaque_;
}

bool Bitmap::solidAt(int px, int py) const {
    std::lock_guard lock(mutex_);
    if (!rasterized_) {
        // Hit before it was ever drawn: the mask is all a hit needs, a texture will want the pixels later.
        rasterizeOnce();
        std::vector<std::uint32_t>().swap(pixels_);
    }
    if (px < 0 || py < 0 || px >= width || py >= height) return false;
    return solid_[static_cast<std::size_t>(py) * width + px];
}

void Bitmap::releasePixels() const {
    std::lock_guard lock(mutex_);
    std::vector<std::uint32_t>().swap(pixels_);
}

void Bitmap::prepare() const {
    std::lock_guard lock(mutex_);
    if (!rasterized_) rasterizeOnce();
}

struct SymbolTableReader {
    SymbolLibrary& lib;
    std::map<std::string, std::vector<std::pair<int, std::string>>> pictureNames;  // per symbol
    std::map<std::string, std::vector<int>> frameCover;
    std::set<std::string> included;
    std::string error;

    bool fail(const std::string& file, int line, const std::string& why) {
        error = lib.folder_ + "/" + file + ":" + std::to_string(line) + ": " + why;
        return false;
    }

    bool read(const std::string& file, const std::string& text, int depth) {
        std::istringstream in(text);
        std::string line;
        SymbolDef* cur = nullptr;
        for (int n = 1; std::getline(in, line); ++n) {
            if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
            auto w = words(line);
            if (w.empty()) continue;
            const std::string& d = w[0];
            if (d == "include") {
                if (w.size() != 2 || !plainFileName(w[1])) return fail(file, n, "include needs a file name");
                if (depth > 4 || !included.insert(w[1]).second) return fail(file, n, "include of " + w[1] + " loops");
                bool ok = false;
                std::string sub = readFile(lib.folder_ + "/" + w[1], ok);
                if (!ok) return fail(file, n, "cannot read " + w[1]);
                if (!read(w[1], sub, depth + 1)) return false;
                cur = nullptr;
            } else if (d == "symbol") {
                Rect b;
                if (w.size() != 6 || !parseNumber(w[2], b.x0) || !parseNumber(w[3], b.y0) ||
                    !parseNumber(w[4], b.x1) || !parseNumber(w[5], b.y1))
                    return fail(file, n, "symbol needs a name and bounds x0 y0 x1 y1");
                if (b.x1 < b.x0 || b.y1 < b.y0 || b.x1 - b.x0 > kMaxPictureSide || b.y1 - b.y0 > kMaxPictureSide)
                    return fail(file, n, "symbol " + w[1] + " has impossible bounds");
                if (lib.symbols_.count(w[1])) return fail(file, n, "symbol " + w[1] + " is defined twice");
                cur = &lib.symbols_[w[1]];
                cur->name = w[1];
                cur->bounds = b;
            } else if (!cur) {
                return fail(file, n, "'" + d + "' outside a symbol");
            } else if (d == "frames") {
                int first = 0, last = 0;
                std::string range = w.size() == 3 ? w[1] : "";
                auto dash = range.find('-');
                bool ok = dash == std::string::npos ? parseInt(range, first) && (last = first)
                                                    : parseInt(range.substr(0, dash), first) &&
                                                          parseInt(range.substr(dash + 1), last);
                if (!ok || last < first) return fail(file, n, "frames needs <first>[-<last>] <file.svg|->");
                if (w[2] != "-" && !plainFileName(w[2]))
                    return fail(file, n, "symbol " + cur->name + ": picture name " + w[2] + " is not a plain file name");
                for (int f = first; f <= last; ++f) frameCover[cur->name].push_back(f);
                for (int f = first; f <= last; ++f) pictureNames[cur->name].push_back({f, w[2]});
                cur->totalFrames = std::max(cur->totalFrames, last);
            } else if (d == "label") {
                int f = 0;
                if (w.size() != 3 || !parseInt(w[2], f)) return fail(file, n, "label needs a name and a frame");
                cur->labels[w[1]] = f;
            } else if (d == "child") {
                ChildDef c;
                if (w.size() != 5 || !parseNumber(w[3], c.x) || !parseNumber(w[4], c.y))
                    return fail(file, n, "child needs an instance name, a symbol and x y");
                c.instance = w[1];
                c.symbol = w[2];
                cur->children.push_back(c);
            } else if (d == "script") {
                int f = 0;
                if (w.size() < 3 || !parseInt(w[1], f)) return fail(file, n, "script needs a frame and actions");
                std::string rest;
                for (std::size_t i = 2; i < w.size(); ++i) rest += w[i] + " ";
                std::istringstream acts(rest);
                for (std::string act; std::getline(acts, act, ';');) {
                    auto aw = words(act);
                    if (aw.empty()) continue;
                    FrameAction a{FrameAction::Stop};
                    std::size_t i = 0;
                    if (aw[0] == "parent") a.onParent = true, i = 1;
                    if (i < aw.size() && aw[i] == "stop" && aw.size() == i + 1) a.kind = FrameAction::Stop;
                    else if (i < aw.size() && aw[i] == "play" && aw.size() == i + 1) a.kind = FrameAction::Play;
                    else if (i < aw.size() && aw[i] == "gotoAndStop" && aw.size() == i + 2 && parseInt(aw[i + 1], a.frame))
                        a.kind = FrameAction::GotoAndStop;
                    else
                        return fail(file, n, "symbol " + cur->name + ": unknown script action '" + act + "'");
                    cur->scripts[f].push_back(a);
                }
            } else {
                return fail(file, n, "unknown directive '" + d + "'");
            }
        }
        return true;
    }

    bool finish(const std::string& file) {
        auto symErr = [&](const std::string& sym, const std::string& why) {
            error = lib.folder_ + "/" + file + ": symbol " + sym + ": " + why;
            return false;
        };
        std::map<std::string, const Bitmap*> byFile;
        std::vector<std::string> paths, pathOwners;  // each file once, with the first symbol that shows it
        std::set<std::string> seenPaths;
        for (auto& [name, def] : lib.symbols_) {
            std::vector<int> cover = frameCover[name];
            std::sort(cover.begin(), cover.end());
            for (std::size_t i = 0; i < cover.size(); ++i)
                if (cover[i] != static_cast<int>(i) + 1)
                    return symErr(name, "frame " + std::to_string(i + 1) + " is missing or covered twice");
            for (auto& [label, f] : def.labels)
                if (f > def.totalFrames) return symErr(name, "label " + label + " lies beyond the last frame");
            for (auto& [f, acts] : def.scripts)
                if (f > def.totalFrames) return symErr(name, "script on frame " + std::to_string(f) + " lies beyond the last frame");
            for (auto& c : def.children)
                if (!lib.symbols_.count(c.symbol)) return symErr(name, "child " + c.instance + " names the unknown symbol " + c.symbol);
            def.pictures.assign(def.totalFrames, nullptr);
            for (auto& [f, pic] : pictureNames[name]) {
                if (pic == "-") continue;
                const std::string key = pic + "@" + std::to_string(def.bounds.x0) + "," + std::to_string(def.bounds.y0) +
                                        "," + std::to_string(def.bounds.x1) + "," + std::to_string(def.bounds.y1);
                auto found = byFile.find(key);
                if (found == byFile.end()) {
                    if (def.bounds.empty()) return symErr(name, "a picture needs bounds with an area");
                    const std::string path = lib.folder_ + "/" + pic;
                    if (seenPaths.insert(path).second) {
                        paths.push_back(path);
                        pathOwners.push_back(name);
                    }
                    auto bmp = std::make_unique<Bitmap>(path, def.bounds);
                    found = byFile.emplace(key, bmp.get()).first;
                    lib.bitmaps_.push_back(std::move(bmp));
                }
                def.pictures[f - 1] = found->second;
            }
        }
        for (std::size_t i = 0; i < paths.size(); ++i)
            if (std::string why = checkPicture(paths[i]); !why.empty()) return symErr(pathOwners[i], paths[i] + ": " + why);
        // A symbol that contains itself would never finish being created.
        std::map<std::string, int> state;
        std::function<bool(const std::string&)> acyclic = [&](const std::string& s) {
            if (state[s] == 1) return false;
            if (state[s] == 2) return true;
            state[s] = 1;
            for (auto& c : lib.symbols_.at(s).children)
                if (!acyclic(c.symbol)) return false;
            state[s] = 2;
            return true;
        };
        for (auto& [name, def] : lib.symbols_)
            if (!acyclic(name)) return symErr(name, "contains itself through its children");
        return true;
    }
};

SymbolLibrary::Loaded SymbolLibrary::parse(const std::string& folder, const std::string& fileName,
                                           const std::string& text) {
    auto lib = std::make_shared<SymbolLibrary>();
    lib->folder_ = folder;
    SymbolTableReader reader{*lib, {}, {}, {fileName}, {}};
    if (!reader.read(fileName, text, 0) || !reader.finish(fileName)) return {nullptr, reader.error};
    return {lib, {}};
}

SymbolLibrary::Loaded SymbolLibrary::load(const std::string& folder) {
    bool ok = false;
    std::string text = readFile(folder + "/symbols.txt", ok);
    if (!ok) return {nullptr, folder + "/symbols.txt: cannot read the symbol table"};
    return parse(folder, "symbols.txt", text);
}

const SymbolDef* SymbolLibrary::find(const std::string& name) const {
    auto it = symbols_.find(name);
    return it == symbols_.end() ? nullptr : &it->second;
}

}  // namespace zelvo
