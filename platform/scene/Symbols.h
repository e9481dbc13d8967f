// The table of a folder's editor-drawn symbols and their pictures (see
// assets/README.md for the table's format). Loading reads the table and checks
// every picture file; a picture is rasterized when it is first drawn or hit.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/scene/Geometry.h"

namespace zelvo {

// Reads the whole of a file the game opens (a symbol table, an include, a picture, a font) into
// bytes. Only a regular file within the limit in Symbols.cpp is read, and opening it never waits:
// a FIFO, a device, a folder or a huge file is refused. Returns "" when read, else why not as said
// of the file ("is missing", "is not a regular file", "is larger than ...", "cannot be read: ...").
std::string readWholeFile(const std::string& path, std::string& bytes);

// One picture of a symbol: its place is known when the table loads, its pixels
// are rasterized when first asked for. Straight (not premultiplied) ARGB pixels
// whose top-left pixel sits at (x0, y0) in the symbol's own coordinates.
class Bitmap {
public:
    Bitmap(std::string path, const Rect& bounds);

    std::uint64_t id = 0;  // unique per process, so caches never confuse two pictures
    int width = 0;
    int height = 0;
    double x0 = 0;
    double y0 = 0;

    const std::vector<std::uint32_t>& pixels() const;
    // No pixel lets anything beneath show through, so it can be copied unblended.
    bool opaque() const;
    // Whether the pixel at (px, py) of the picture is solid enough to take the pointer.
    bool solidAt(int px, int py) const;
    // Once a texture holds the pixels they need not be kept twice; pixels() makes them again.
    void releasePixels() const;
    // Rasterizes a picture never rasterized before, ahead of need: safe on a thread of its own.
    void prepare() const;
    // The picture's file, for messages.
    const std::string& path() const { return path_; }

private:
    void rasterizeOnce() const;

    std::string path_;
    Rect bounds_;
    mutable std::mutex mutex_;  // a picture may be prepared in the background while it is drawn
    mutable bool rasterized_ = false;
    mutable bool opaque_ = false;
    mutable std::vector<std::uint32_t> pixels_;
    mutable std::vector<bool> solid_;  // per pixel, kept when the pixels go
};

struct FrameAction {
    enum Kind { Stop, Play, GotoAndStop } kind;
    bool onParent = false;
    int frame = 0;
};

struct ChildDef {
    std::string instance;
    std::string symbol;
    double x = 0;
    double y = 0;
    // The frames of the parent on which the child is drawn; it exists, and keeps
    // its own frame, on every frame. lastShown 0: to the end.
    int firstShown = 1;
    int lastShown = 0;
    bool limited() const { return firstShown != 1 || lastShown != 0; }
    bool shownOn(int frame) const { return frame >= firstShown && (lastShown == 0 || frame <= lastShown); }
};

struct SymbolDef {
    std::string name;
    Rect bounds;
    int totalFrames = 1;
    std::vector<const Bitmap*> pictures;  // per frame, index frame - 1; null draws nothing
    std::map<std::string, int> labels;
    std::vector<ChildDef> children;
    std::map<int, std::vector<FrameAction>> scripts;

    int frameOf(const std::string& label) const {
        auto it = labels.find(label);
        return it == labels.end() ? 0 : it->second;
    }
};

// Why def's frame scripts would jump (gotoAndStop on the clip itself) from frame to frame
// and never come to rest, or "" when they do not. Each frame is walked once at most;
// framesWalked, when given, counts the steps.
std::string scriptLoop(const SymbolDef& def, long* framesWalked = nullptr);

class SymbolLibrary {
public:
    struct Loaded {
        std::shared_ptr<const SymbolLibrary> library;  // null when the load failed
        std::string error;                             // names the file and the symbol
    };

    // How the pictures of a table are checked: one after another, or side by side on a few
    // threads of their own, for a load that holds up the first frame (once in a process:
    // threads started for every load grow a sanitized process's memory from load to load).
    // Either way the first culprit in the table is named.
    enum class Checks { OneAfterAnother, SideBySide };

    // Parses <folder>/symbols.txt and checks that every picture it names can be read.
    static Loaded load(const std::string& folder, Checks checks = Checks::OneAfterAnother);
    // Parses a table given as text; pictures are read relative to folder.
    static Loaded parse(const std::string& folder, const std::string& fileName, const std::string& text,
                        Checks checks = Checks::OneAfterAnother);

    const SymbolDef* find(const std::string& name) const;
    const std::string& folder() const { return folder_; }
    std::size_t size() const { return symbols_.size(); }

private:
    std::string folder_;
    std::map<std::string, SymbolDef> symbols_;
    std::vector<std::unique_ptr<Bitmap>> bitmaps_;
    friend struct SymbolTableReader;
};

}  // namespace zelvo
