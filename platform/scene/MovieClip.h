// An instance of an editor-drawn symbol: its picture per frame, its timeline
// with labels and frame scripts, and its named children.
#pragma once

#include "platform/scene/DisplayObject.h"
#include "platform/scene/Symbols.h"

namespace zelvo {

class MovieClip : public Container {
public:
    // Creates an instance of def and of its named children; it plays from frame 1
    // when it has more than one frame.
    MovieClip(std::shared_ptr<const SymbolLibrary> library, const SymbolDef& def);

    // The instance of a symbol by name, or null when the library has none.
    static std::shared_ptr<MovieClip> create(const std::shared_ptr<const SymbolLibrary>& library,
                                             const std::string& symbol);
    // As create, but a symbol the library lacks gives an empty picture: a table
    // is checked when it loads, so this only keeps a slip harmless.
    static std::shared_ptr<MovieClip> createOrBlank(const std::shared_ptr<const SymbolLibrary>& library,
                                                    const std::string& symbol);

    const std::string& symbolName() const { return def_->name; }
    const SymbolDef& symbol() const { return *def_; }
    int currentFrame() const { return frame_; }
    int totalFrames() const { return def_->totalFrames; }
    bool isPlaying() const { return playing_; }
    // The label of the frame shown, or "" when that frame has none.
    std::string currentLabel() const;
    const Bitmap* picture() const { return def_->pictures.empty() ? nullptr : def_->pictures[frame_ - 1]; }

    void play() { playing_ = true; }
    void stop() { playing_ = false; }
    // An unknown label or a frame out of range leaves the clip where it is.
    void gotoAndPlay(int frame);
    void gotoAndPlay(const std::string& label) { gotoAndPlay(def_->frameOf(label)); }
    void gotoAndStop(int frame);
    void gotoAndStop(const std::string& label) { gotoAndStop(def_->frameOf(label)); }

    MovieClip* namedChild(const std::string& instance) const;

    Rect localBounds() const override { return def_->bounds; }
    // A drawn picture takes the pointer where it is opaque, so a click passes
    // through the clear parts of leaves to the block behind; an undrawn one by its bounds.
    bool hitsLocal(double lx, double ly) const override;
    void advanceFrame() override;

private:
    void enterFrame(int frame);

    std::shared_ptr<const SymbolLibrary> library_;  // keeps the pictures alive
    const SymbolDef* def_;
    int frame_ = 1;
    bool playing_ = false;
    bool inScripts_ = false;
    int pendingFrame_ = 0;  // a jump asked for by a script of the frame being entered
    // The children drawn on some frames only, each with its definition: found again by name
    // on every frame, many of them would cost the square of their number.
    std::vector<std::pair<std::weak_ptr<DisplayObject>, const ChildDef*>> limitedChildren_;
};

// Rasterizes the pictures that drawing root as it stands would need, so that a
// first frame need not wait for them: on a thread of its own, say, while the
// window opens.
void rasterizeShown(const DisplayObject& root);
// The pictures of every frame of the animations playing under root, in the
// order they will show: what to prepare in the background ahead of need.
std::vector<const Bitmap*> picturesToCome(const DisplayObject& root);

}  // namespace zelvo
