#include "platform/scene/Symbols.h"
#include "platform/text/TextField.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <cmath>
#include <fstream>
#include <set>
#include <sstream>

namespace zelvo {

namespace {

std::atomic<std::uint64_t> nextBitmapId{1};

// Pictures larger than this are surely a typo in the bounds, not art.
constexpr double kMaxPictureSide = 8192;

// Limits a real table never comes near (the game's largest: 132 frames, one level of
// children, 0.6 Mpx a picture, 4.6 Mpx a folder); past them a table is refused, not tried.
constexpr int kMaxSymbols = 10000;
constexpr int kMaxFrames = 10000;            // frames of one symbol
constexpr long kMaxFramesInAll = 100000;     // frames of every symbol of a table
constexpr int kMaxChildren = 1000;           // named children of one symbol
constexpr int kMaxDepth = 32;                // symbols nested inside one another
constexpr long kMaxInstances = 10000;        // clips one creation may make, itself and all inside it
constexpr double kMaxPicturePixels = 4096.0 * 4096;  // 64 MB of pixels
constexpr double kMaxPixelsInAll = 64.0 * 1024 * 1024;  // 256 MB of pixels for a folder
// A message quotes at most this much of what it could not read.
constexpr std::size_t kMaxQuote = 60;
constexpr std::size_t kMaxWord = 200;  // a name, a number or a file name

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
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        msg = std::string("cannot make room for the picture: ") + cairo_status_to_string(cairo_surface_status(surface));
        cairo_surface_destroy(surface);
        g_object_unref(handle);
        return msg;
    }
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

// <first>[-<last>], frames from 1, last not before first.
bool parseRange(const std::string& word, int& first, int& last) {
    auto dash = word.find('-');
    bool ok = dash == std::string::npos
                  ? parseInt(word, first) && (last = first)
                  : parseInt(word.substr(0, dash), first) && parseInt(word.substr(dash + 1), last);
    return ok && last >= first;
}

// A picture name stays inside its folder: no directories, no way up.
bool plainFileName(const std::string& name) {
    if (name.empty() || name[0] == '.') return false;
    for (char c : name)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.'))
            return false;
    return true;
}

std::string quote(const std::string& text) { return excerpt(text, kMaxQuote); }

// A frame script that jumps (gotoAndStop on its own clip) to a frame whose script jumps
// on and so on, back to where it started, would never let the clip come to rest.
std::string scriptLoop(const SymbolDef& def) {
    std::map<int, int> jump;  // frame -> the frame its script finally jumps to
    for (const auto& [f, acts] : def.scripts)
        for (const FrameAction& a : acts)
            if (a.kind == FrameAction::GotoAndStop && !a.onParent) jump[f] = a.frame;
    for (const auto& [start, target] : jump) {
        std::set<int> seen{start};
        std::string path = std::to_string(start);
        for (int f = target;; ) {
            path += " -> " + std::to_string(f);
            if (!seen.insert(f).second) return "its frame scripts jump in a loop (" + path + ")";
            auto next = jump.find(f);
            if (next == jump.end()) break;
            f = next->second;
        }
    }
    return {};
}

// Symbols inside symbols: no loops, and limits on nesting depth and on the clips
// one creation makes. Checked without recursion, so a long chain cannot exhaust the stack.
// Returns the culprit symbol and why, or an empty pair.
std::pair<std::string, std::string> nestingProblem(const std::map<std::string, SymbolDef>& symbols) {
    enum Mark { Unseen, Open, Done };
    std::map<std::string, Mark> mark;
    std::map<std::string, int> depth;       // 1 for a symbol without children
    std::map<std::string, long> instances;  // the clip and every clip inside it
    for (const auto& [root, rootDef] : symbols) {
        if (mark[root] == Done) continue;
        std::vector<std::pair<const SymbolDef*, std::size_t>> stack{{&rootDef, 0}};
        mark[root] = Open;
        while (!stack.empty()) {
            auto& [def, next] = stack.back();
            if (next < def->children.size()) {
                const std::string& child = def->children[next++].symbol;
                Mark& m = mark[child];
                if (m == Open) return {child, "contains itself through its children"};
                if (m == Unseen) {
                    m = Open;
                    stack.push_back({&symbols.at(child), 0});
                }
                continue;
            }
            int d = 1;
            long n = 1;
            for (const ChildDef& c : def->children) {
                d = std::max(d, depth[c.symbol] + 1);
                n = std::min(kMaxInstances + 1, n + instances[c.symbol]);
            }
            if (d > kMaxDepth)
                return {def->name, "nests symbols more than " + std::to_string(kMaxDepth) + " deep (the limit)"};
            if (n > kMaxInstances)
                return {def->name, "would create more than " + std::to_string(kMaxInstances) +
                                       " clips with its children (the limit)"};
            depth[def->name] = d;
            instances[def->name] = n;
            mark[def->name] = Done;
            stack.pop_back();
        }
    }
    return {};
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
    long framesInAll = 0;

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
            for (const std::string& word : w)
                if (word.size() > kMaxWord)
                    return fail(file, n, "a word longer than " + std::to_string(kMaxWord) + " characters: " + quote(word));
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
                    return fail(file, n, "symbol " + quote(w[1]) + " has impossible bounds");
                if (lib.symbols_.count(w[1])) return fail(file, n, "symbol " + quote(w[1]) + " is defined twice");
                if (lib.symbols_.size() >= kMaxSymbols)
                    return fail(file, n, "more than " + std::to_string(kMaxSymbols) + " symbols (the limit)");
                cur = &lib.symbols_[w[1]];
                cur->name = w[1];
                cur->bounds = b;
            } else if (!cur) {
                return fail(file, n, "'" + quote(d) + "' outside a symbol");
            } else if (d == "frames") {
                int first = 0, last = 0;
                if (w.size() != 3 || !parseRange(w[1], first, last))
                    return fail(file, n, "frames needs <first>[-<last>] <file.svg|->");
                if (last > kMaxFrames)
                    return fail(file, n, "symbol " + cur->name + " has more than " + std::to_string(kMaxFrames) +
                                             " frames (the limit)");
                framesInAll += last - first + 1;
                if (framesInAll > kMaxFramesInAll)
                    return fail(file, n, "the table has more than " + std::to_string(kMaxFramesInAll) +
                                             " frames in all (the limit)");
                if (w[2] != "-" && !plainFileName(w[2]))
                    return fail(file, n, "symbol " + cur->name + ": picture name " + quote(w[2]) + " is not a plain file name");
                for (int f = first; f <= last; ++f) frameCover[cur->name].push_back(f);
                for (int f = first; f <= last; ++f) pictureNames[cur->name].push_back({f, w[2]});
                cur->totalFrames = std::max(cur->totalFrames, last);
            } else if (d == "label") {
                int f = 0;
                if (w.size() != 3 || !parseInt(w[2], f)) return fail(file, n, "label needs a name and a frame");
                cur->labels[w[1]] = f;
            } else if (d == "child") {
                ChildDef c;
                if ((w.size() != 5 && w.size() != 6) || !parseNumber(w[3], c.x) || !parseNumber(w[4], c.y) ||
                    (w.size() == 6 && !parseRange(w[5], c.firstShown, c.lastShown)))
                    return fail(file, n, "child needs an instance name, a symbol, x y and optionally <first>[-<last>]");
                if (cur->children.size() >= kMaxChildren)
                    return fail(file, n, "symbol " + cur->name + " has more than " + std::to_string(kMaxChildren) +
                                             " children (the limit)");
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
                        return fail(file, n, "symbol " + cur->name + ": unknown script action '" + quote(act) + "'");
                    cur->scripts[f].push_back(a);
                }
            } else {
                return fail(file, n, "unknown directive '" + quote(d) + "'");
            }
        }
        return true;
    }

    bool symbolFail(const std::string& file, const std::string& sym, const std::string& why) {
        error = lib.folder_ + "/" + file + ": symbol " + sym + ": " + why;
        return false;
    }

    // Everything but the pictures.
    bool check(const std::string& file) {
        for (auto& [name, def] : lib.symbols_) {
            std::vector<int> cover = frameCover[name];
            std::sort(cover.begin(), cover.end());
            for (std::size_t i = 0; i < cover.size(); ++i)
                if (cover[i] != static_cast<int>(i) + 1)
                    return symbolFail(file, name, "frame " + std::to_string(i + 1) + " is missing or covered twice");
            for (auto& [label, f] : def.labels)
                if (f > def.totalFrames) return symbolFail(file, name, "label " + label + " lies beyond the last frame");
            for (auto& [f, acts] : def.scripts)
                if (f > def.totalFrames)
                    return symbolFail(file, name, "script on frame " + std::to_string(f) + " lies beyond the last frame");
            if (std::string why = scriptLoop(def); !why.empty()) return symbolFail(file, name, why);
            for (auto& c : def.children)
                if (!lib.symbols_.count(c.symbol))
                    return symbolFail(file, name, "child " + c.instance + " names the unknown symbol " + c.symbol);
        }
        if (auto [sym, why] = nestingProblem(lib.symbols_); !why.empty()) return symbolFail(file, sym, why);
        return true;
    }

    static std::string pictureKey(const std::string& pic, const Rect& b) {
        return pic + "@" + std::to_string(b.x0) + "," + std::to_string(b.y0) + "," + std::to_string(b.x1) + "," +
               std::to_string(b.y1);
    }

    // The tables are sound; make each distinct picture (a file in its bounds) once, within the pixel
    // limits, and check that every file parses. Nothing is drawn yet.
    bool finish(const std::string& file) {
        if (!check(file)) return false;
        std::map<std::string, const Bitmap*> byFile;
        std::vector<std::string> paths, pathOwners;  // each file once, with the first symbol that shows it
        std::set<std::string> seenPaths;
        double pixelsInAll = 0;
        for (auto& [name, def] : lib.symbols_) {
            def.pictures.assign(def.totalFrames, nullptr);
            for (auto& [f, pic] : pictureNames[name]) {
                if (pic == "-") continue;
                const std::string key = pictureKey(pic, def.bounds);
                auto found = byFile.find(key);
                if (found == byFile.end()) {
                    if (def.bounds.empty()) return symbolFail(file, name, "a picture needs bounds with an area");
                    const double pixels =
                        std::ceil(def.bounds.x1 - def.bounds.x0) * std::ceil(def.bounds.y1 - def.bounds.y0);
                    if (pixels > kMaxPicturePixels)
                        return symbolFail(file, name, pic + " would take " + std::to_string(static_cast<long>(pixels)) +
                                                          " pixels, more than the " +
                                                          std::to_string(static_cast<long>(kMaxPicturePixels)) +
                                                          " a picture may have");
                    pixelsInAll += pixels;
                    if (pixelsInAll > kMaxPixelsInAll)
                        return symbolFail(file, name, "the pictures of the table would take more than " +
                                                          std::to_string(static_cast<long>(kMaxPixelsInAll)) +
                                                          " pixels in all (the limit)");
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
            if (std::string why = checkPicture(paths[i]); !why.empty())
                return symbolFail(file, pathOwners[i], paths[i] + ": " + why);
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
