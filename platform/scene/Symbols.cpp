#include "platform/scene/Symbols.h"
#include "platform/scene/SideBySide.h"
#include "platform/text/TextField.h"

#include <fcntl.h>
#include <librsvg/rsvg.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <cmath>
#include <set>
#include <sstream>
#include <system_error>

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
// The most a file the game reads may hold: a table, an include, a picture, a font. The game's own
// largest is a 30 KB picture and its font 30 KB, but fontconfig may give another font in the place of
// the one asked for, and some run to 20-30 MB (the CJK collections); 64 MB are read in about a tenth
// of a second. A larger file is refused before anything is read, and so is anything that is not a
// regular file (a FIFO, a device, a folder).
constexpr long long kMaxFileBytes = 64LL * 1024 * 1024;
constexpr double kMaxPixelsDrawn = kMaxPicturePixels;   // pictures one creation draws, each counted whole
constexpr int kMaxIncludeDepth = 5;          // tables included within one another
// Bounds and positions (the widest real one: 2001). Nested kMaxDepth deep they stay within
// whole pixels of an int and of a float, however the drawing adds them up.
constexpr double kMaxCoordinate = 100000;
// A message quotes at most this much of what it could not read.
constexpr std::size_t kMaxQuote = 60;
constexpr std::size_t kMaxWord = 200;  // a name, a number or a file name

// What the system says of an error number, in the lower case of the game's messages.
std::string systemError(int number) {
    std::string text = std::generic_category().message(number);  // thread-safe, unlike strerror
    if (!text.empty()) text[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
    return text;
}

// The parsed picture, or null with why set. The file is read as every file is (readWholeFile)
// and parsed from memory: with no file to start from, a picture can refer to no other file.
RsvgHandle* openPicture(const std::string& path, std::string& why) {
    std::string bytes;
    if (std::string unread = readWholeFile(path, bytes); !unread.empty()) {
        why = "it " + unread;
        return nullptr;
    }
    GError* err = nullptr;
    RsvgHandle* handle =
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(bytes.data()), bytes.size(), &err);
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

bool withinReach(double v) { return std::fabs(v) <= kMaxCoordinate; }
const std::string kReach = "beyond " + std::to_string(static_cast<long>(kMaxCoordinate)) + " pixels (the limit)";

// The frames of a walk as a message shows them: however long, its start and where it closes.
std::string walkText(const std::vector<int>& walk) {
    constexpr std::size_t kEnds = 4;  // frames shown at each end of a long walk
    std::string out;
    for (std::size_t i = 0; i < walk.size(); ++i) {
        if (i == kEnds && walk.size() > 2 * kEnds + 1) {
            out += " -> ...";
            i = walk.size() - kEnds;
        }
        out += (i ? " -> " : "") + std::to_string(walk[i]);
    }
    return out;
}

// Symbols inside symbols: no loops, and limits on nesting depth, on the clips one
// creation makes and on the pixels their pictures cover (ownPixels: a symbol's own, by
// name). Checked without recursion, so a long chain cannot exhaust the stack.
// Returns the culprit symbol and why, or an empty pair.
std::pair<std::string, std::string> nestingProblem(const std::map<std::string, SymbolDef>& symbols,
                                                   const std::map<std::string, double>& ownPixels) {
    enum Mark { Unseen, Open, Done };
    std::map<std::string, Mark> mark;
    std::map<std::string, int> depth;       // 1 for a symbol without children
    std::map<std::string, long> instances;  // the clip and every clip inside it
    std::map<std::string, double> drawn;    // pixels of the clip's pictures and of every one inside it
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
            auto own = ownPixels.find(def->name);
            double px = own == ownPixels.end() ? 0 : own->second;
            for (const ChildDef& c : def->children) {
                d = std::max(d, depth[c.symbol] + 1);
                n = std::min(kMaxInstances + 1, n + instances[c.symbol]);
                px = std::min(kMaxPixelsDrawn + 1, px + drawn[c.symbol]);
            }
            if (d > kMaxDepth)
                return {def->name, "nests symbols more than " + std::to_string(kMaxDepth) + " deep (the limit)"};
            if (n > kMaxInstances)
                return {def->name, "would create more than " + std::to_string(kMaxInstances) +
                                       " clips with its children (the limit)"};
            if (px > kMaxPixelsDrawn)
                return {def->name, "would draw more than " + std::to_string(static_cast<long>(kMaxPixelsDrawn)) +
                                       " pixels with its children (the limit)"};
            depth[def->name] = d;
            instances[def->name] = n;
            drawn[def->name] = px;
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

std::string readWholeFile(const std::string& path, std::string& bytes) {
    bytes.clear();
    // Never waits: a FIFO opens at once (and is then refused), and no descriptor leaks into a child.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return errno == ENOENT ? "is missing" : "cannot be read: " + systemError(errno);
    const std::string tooLarge = "is larger than " + std::to_string(kMaxFileBytes) + " bytes (the limit)";
    std::string why;
    struct stat st {};
    if (fstat(fd, &st) != 0) {
        why = "cannot be read: " + systemError(errno);
    } else if (!S_ISREG(st.st_mode)) {
        why = "is not a regular file";  // a folder, a FIFO, a device, a socket
    } else if (st.st_size > kMaxFileBytes) {
        why = tooLarge;
    } else {
        // One byte more than it holds, to see the end at once; a file still growing is read up to the limit.
        bytes.resize(static_cast<std::size_t>(st.st_size) + 1);
        std::size_t have = 0;
        for (;;) {
            if (have == bytes.size()) {
                if (have > static_cast<std::size_t>(kMaxFileBytes)) break;
                bytes.resize(std::min(2 * have, static_cast<std::size_t>(kMaxFileBytes) + 1));
            }
            const ssize_t got = ::read(fd, bytes.data() + have, bytes.size() - have);
            if (got < 0 && errno == EINTR) continue;
            if (got < 0) {
                why = "cannot be read: " + systemError(errno);
                break;
            }
            if (got == 0) break;
            have += static_cast<std::size_t>(got);
        }
        if (why.empty() && have > static_cast<std::size_t>(kMaxFileBytes)) why = tooLarge;
        bytes.resize(why.empty() ? have : 0);
    }
    ::close(fd);
    return why;
}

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

// A walk that reaches a frame known to come to rest comes to rest too.
std::string scriptLoop(const SymbolDef& def, long* framesWalked) {
    std::map<int, int> jump;  // frame -> the frame its script finally jumps to
    int last = 0;             // the highest frame a walk can reach
    for (const auto& [f, acts] : def.scripts)
        for (const FrameAction& a : acts)
            if (a.kind == FrameAction::GotoAndStop && !a.onParent) {
                jump[f] = a.frame;
                last = std::max({last, f, a.frame});
            }
    enum State : char { Unseen, OnThisWalk, ComesToRest };
    std::vector<State> state(static_cast<std::size_t>(last) + 1, Unseen);
    for (const auto& [start, target] : jump) {
        if (state[start] == ComesToRest) continue;
        std::vector<int> walk{start};
        state[start] = OnThisWalk;
        for (int f = target;;) {
            walk.push_back(f);
            if (framesWalked) ++*framesWalked;
            if (state[f] == OnThisWalk) return "its frame scripts jump in a loop (" + walkText(walk) + ")";
            auto next = jump.find(f);
            if (state[f] == ComesToRest || next == jump.end()) break;
            state[f] = OnThisWalk;
            f = next->second;
        }
        for (int f : walk) state[f] = ComesToRest;
    }
    return {};
}

struct SymbolTableReader {
    SymbolLibrary& lib;
    std::map<std::string, std::vector<std::pair<int, std::string>>> pictureNames;  // per symbol
    std::map<std::string, std::vector<int>> frameCover;
    std::set<std::string> included;
    std::set<std::string> reading;  // the tables whose includes lead to the one being read
    std::string error;
    long framesInAll = 0;
    SymbolLibrary::Checks checks = SymbolLibrary::Checks::OneAfterAnother;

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
                if (reading.count(w[1]) || w[1] == file) return fail(file, n, "include of " + w[1] + " loops");
                if (!included.insert(w[1]).second) return fail(file, n, w[1] + " is included twice");
                if (depth >= kMaxIncludeDepth)
                    return fail(file, n, "include of " + w[1] + " nests tables more than " +
                                             std::to_string(kMaxIncludeDepth) + " deep (the limit)");
                std::string sub;
                if (std::string why = readWholeFile(lib.folder_ + "/" + w[1], sub); !why.empty())
                    return fail(file, n, "cannot read " + w[1] + ": it " + why);
                reading.insert(file);
                const bool ok = read(w[1], sub, depth + 1);
                reading.erase(file);
                if (!ok) return false;
                cur = nullptr;
            } else if (d == "symbol") {
                Rect b;
                if (w.size() != 6 || !parseNumber(w[2], b.x0) || !parseNumber(w[3], b.y0) ||
                    !parseNumber(w[4], b.x1) || !parseNumber(w[5], b.y1))
                    return fail(file, n, "symbol needs a name and bounds x0 y0 x1 y1");
                if (b.x1 < b.x0 || b.y1 < b.y0 || b.x1 - b.x0 > kMaxPictureSide || b.y1 - b.y0 > kMaxPictureSide)
                    return fail(file, n, "symbol " + quote(w[1]) + " has impossible bounds");
                if (!withinReach(b.x0) || !withinReach(b.y0) || !withinReach(b.x1) || !withinReach(b.y1))
                    return fail(file, n, "symbol " + quote(w[1]) + " has bounds " + kReach);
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
                // A second frame for one label would silently move every jump to it.
                if (!cur->labels.emplace(w[1], f).second)
                    return fail(file, n, "symbol " + cur->name + ": label " + w[1] + " is given twice");
            } else if (d == "child") {
                ChildDef c;
                if ((w.size() != 5 && w.size() != 6) || !parseNumber(w[3], c.x) || !parseNumber(w[4], c.y) ||
                    (w.size() == 6 && !parseRange(w[5], c.firstShown, c.lastShown)))
                    return fail(file, n, "child needs an instance name, a symbol, x y and optionally <first>[-<last>]");
                if (cur->children.size() >= kMaxChildren)
                    return fail(file, n, "symbol " + cur->name + " has more than " + std::to_string(kMaxChildren) +
                                             " children (the limit)");
                if (!withinReach(c.x) || !withinReach(c.y))
                    return fail(file, n, "symbol " + cur->name + ": child " + quote(w[1]) + " lies " + kReach);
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

    // Everything but the pictures and the nesting.
    bool check(const std::string& file) {
        for (auto& [name, def] : lib.symbols_) {
            std::vector<int> cover = frameCover[name];
            std::sort(cover.begin(), cover.end());
            for (std::size_t i = 0; i < cover.size(); ++i)
                if (cover[i] != static_cast<int>(i) + 1)
                    return symbolFail(file, name, "frame " + std::to_string(i + 1) + " is missing or covered twice");
            for (auto& [label, f] : def.labels)
                if (f > def.totalFrames) return symbolFail(file, name, "label " + label + " lies beyond the last frame");
            for (auto& [f, acts] : def.scripts) {
                if (f > def.totalFrames)
                    return symbolFail(file, name, "script on frame " + std::to_string(f) + " lies beyond the last frame");
                for (const FrameAction& a : acts)
                    if (a.kind == FrameAction::GotoAndStop && !a.onParent && a.frame > def.totalFrames)
                        return symbolFail(file, name, "script on frame " + std::to_string(f) + " jumps to frame " +
                                                          std::to_string(a.frame) + ", beyond the last frame");
            }
            if (std::string why = scriptLoop(def); !why.empty()) return symbolFail(file, name, why);
            for (auto& c : def.children) {
                if (!lib.symbols_.count(c.symbol))
                    return symbolFail(file, name, "child " + c.instance + " names the unknown symbol " + c.symbol);
                if (std::max(c.firstShown, c.lastShown) > def.totalFrames)
                    return symbolFail(file, name, "child " + c.instance + " is drawn on frames beyond the last frame");
            }
        }
        return true;
    }

    static double pixelsOf(const Rect& b) { return std::ceil(b.x1 - b.x0) * std::ceil(b.y1 - b.y0); }

    // The pixels of each symbol's picture, for a symbol that shows one on any frame.
    std::map<std::string, double> ownPixels() {
        std::map<std::string, double> out;
        for (const auto& [name, pics] : pictureNames)
            for (const auto& [f, pic] : pics)
                if (pic != "-") {
                    out[name] = pixelsOf(lib.symbols_.at(name).bounds);
                    break;
                }
        return out;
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
                    const double pixels = pixelsOf(def.bounds);
                    if (pixels > kMaxPicturePixels)
                        return symbolFail(file, name, pic + " would take " + std::to_string(static_cast<long>(pixels)) +
                                                          " pixels, more than the " +
                                                          std::to_string(static_cast<long>(kMaxPicturePixels)) +
                                                          " a picture may have");
                    pixelsInAll += pixels;
                    if (pixelsInAll > kMaxPixelsInAll) {
                        error = lib.folder_ + "/" + file + ": the pictures of the folder " + lib.folder_ +
                                " would take more than " + std::to_string(static_cast<long>(kMaxPixelsInAll)) +
                                " pixels in all (the limit)";
                        return false;
                    }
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
        // After each picture's own limit, so that a picture too large is named as such.
        if (auto [sym, why] = nestingProblem(lib.symbols_, ownPixels()); !why.empty())
            return symbolFail(file, sym, why);
        std::vector<std::string> why(paths.size());
        if (checks == SymbolLibrary::Checks::SideBySide)
            sideBySide(paths.size(), [&](std::size_t i) { why[i] = checkPicture(paths[i]); });
        else
            for (std::size_t i = 0; i < paths.size(); ++i)
                if (!(why[i] = checkPicture(paths[i])).empty()) break;  // the first is all a message names
        for (std::size_t i = 0; i < paths.size(); ++i)
            if (!why[i].empty()) return symbolFail(file, pathOwners[i], paths[i] + ": " + why[i]);
        return true;
    }
};

SymbolLibrary::Loaded SymbolLibrary::parse(const std::string& folder, const std::string& fileName,
                                           const std::string& text, Checks checks) {
    auto lib = std::make_shared<SymbolLibrary>();
    lib->folder_ = folder;
    SymbolTableReader reader{*lib, {}, {}, {fileName}, {}, {}};
    reader.checks = checks;
    if (!reader.read(fileName, text, 0) || !reader.finish(fileName)) return {nullptr, reader.error};
    return {lib, {}};
}

SymbolLibrary::Loaded SymbolLibrary::load(const std::string& folder, Checks checks) {
    std::string text;
    if (std::string why = readWholeFile(folder + "/symbols.txt", text); !why.empty())
        return {nullptr, folder + "/symbols.txt: the symbol table " + why};
    return parse(folder, "symbols.txt", text, checks);
}

const SymbolDef* SymbolLibrary::find(const std::string& name) const {
    auto it = symbols_.find(name);
    return it == symbols_.end() ? nullptr : &it->second;
}

}  // namespace zelvo
