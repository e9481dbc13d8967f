/*
 * Builds trees of clips from the library's symbol definitions and runs their timelines.
 * Construction, ticks and jumps all change frame through enterFrame, which sets the frame, shows
 * or hides the frame-limited children and then runs the frame's scripts. The two functions at the
 * end walk a display tree to draw or list the pictures it needs.
 */
#include "platform/scene/MovieClip.h"

#include <algorithm>
#include <functional>
#include <unordered_set>
#include <utility>

namespace zelvo {

MovieClip::MovieClip(std::shared_ptr<const SymbolLibrary> library, const SymbolDef& def)
    : library_(std::move(library)), def_(&def), playing_(def.totalFrames > 1) {
    for (const auto& c : def.children) {
        if (const SymbolDef* cd = library_->find(c.symbol)) {
            auto child = std::make_shared<MovieClip>(library_, *cd);
            child->name = c.instance;
            child->x = c.x;
            child->y = c.y;
            addChild(child);
            // Holds a pointer into def.children, so the definition must outlive the clip; library_
            // sees to that.
            if (c.limited()) limitedChildren_.push_back({child, &c});
        }
    }
    // Comes after the children exist, so that their visibility for frame 1 is set. Scripts run
    // here too: a stop on frame 1 halts the clip before its first tick, while a parent action is
    // skipped, as no parent is attached yet.
    enterFrame(1);
}

std::shared_ptr<MovieClip> MovieClip::create(const std::shared_ptr<const SymbolLibrary>& library,
                                             const std::string& symbol) {
    const SymbolDef* def = library ? library->find(symbol) : nullptr;
    return def ? std::make_shared<MovieClip>(library, *def) : nullptr;
}

std::shared_ptr<MovieClip> MovieClip::createOrBlank(const std::shared_ptr<const SymbolLibrary>& library,
                                                    const std::string& symbol) {
    if (auto clip = create(library, symbol)) return clip;
    // Static because each clip keeps only a pointer to its definition.
    static const SymbolDef blank{"(missing)", {}, 1, {nullptr}, {}, {}, {}};
    return std::make_shared<MovieClip>(library, blank);
}

std::string MovieClip::currentLabel() const {
    for (const auto& [label, f] : def_->labels)
        if (f == frame_) return label;
    return {};
}

void MovieClip::gotoAndPlay(int frame) {
    if (frame < 1 || frame > def_->totalFrames) return;
    // Set before the frame is entered, so that a stop script on that frame has the last word.
    playing_ = true;
    enterFrame(frame);
}

void MovieClip::gotoAndStop(int frame) {
    if (frame < 1 || frame > def_->totalFrames) return;
    playing_ = false;
    enterFrame(frame);
}

bool MovieClip::hitsLocal(double lx, double ly) const {
    if (!def_->bounds.contains(lx, ly)) return false;
    const Bitmap* bmp = picture();
    if (!bmp) return true;
    // The bounds check above keeps both differences from being negative, so the cast rounds down:
    // with x0 = -10, lx = -7.5 falls in column 2.
    return bmp->solidAt(static_cast<int>(lx - bmp->x0), static_cast<int>(ly - bmp->y0));
}

MovieClip* MovieClip::namedChild(const std::string& instance) const {
    return dynamic_cast<MovieClip*>(childByName(instance));
}

void MovieClip::advanceFrame() {
    if (!playing_ || def_->totalFrames <= 1) return;
    // Frames count from 1 and wrap: of 3 frames, 2 gives 2 % 3 + 1 = 3, and 3 gives 1.
    enterFrame(frame_ % def_->totalFrames + 1);
}

void MovieClip::enterFrame(int frame) {
    // A script's jump waits until the scripts of its frame have run; the table
    // refuses jumps that would never come to rest.
    if (inScripts_) {
        // A later jump in the same scripts replaces an earlier one; 0 means none is waiting.
        pendingFrame_ = frame;
        return;
    }
    inScripts_ = true;
    for (; frame; frame = std::exchange(pendingFrame_, 0)) {
        frame_ = frame;
        // A child that was destroyed or moved to another parent is left alone.
        for (const auto& [made, c] : limitedChildren_)
            if (auto child = made.lock(); child && child->parent() == this) child->visible = c->shownOn(frame);
        auto it = def_->scripts.find(frame);
        if (it == def_->scripts.end()) continue;
        for (const FrameAction& a : it->second) {
            MovieClip* target = a.onParent ? dynamic_cast<MovieClip*>(parent()) : this;
            if (!target) continue;
            switch (a.kind) {
                case FrameAction::Stop: target->stop(); break;
                case FrameAction::Play: target->play(); break;
                case FrameAction::GotoAndStop: target->gotoAndStop(a.frame); break;
            }
        }
    }
    inScripts_ = false;
}

void rasterizeShown(const DisplayObject& root) {
    if (!root.visible) return;
    if (auto* clip = dynamic_cast<const MovieClip*>(&root); clip && clip->picture()) clip->picture()->pixels();
    if (auto* box = dynamic_cast<const Container*>(&root))
        for (auto& c : box->children()) rasterizeShown(*c);
}

std::vector<const Bitmap*> picturesToCome(const DisplayObject& root) {
    std::vector<const Bitmap*> out;
    std::unordered_set<const Bitmap*> listed;
    // A second clip of a symbol brings no picture the first did not: its frames are not walked again.
    std::unordered_set<const SymbolDef*> walked;
    std::function<void(const DisplayObject&)> visit = [&](const DisplayObject& obj) {
        if (auto* clip = dynamic_cast<const MovieClip*>(&obj);
            clip && clip->isPlaying() && walked.insert(&clip->symbol()).second) {
            const auto& frames = clip->symbol().pictures;
            for (std::size_t i = 0; i < frames.size(); ++i) {
                // currentFrame counts from 1, so as an index it already means the next frame: at
                // frame 2 of 4 the order is 3, 4, 1, 2.
                const Bitmap* b = frames[(clip->currentFrame() + i) % frames.size()];
                if (b && listed.insert(b).second) out.push_back(b);
            }
        }
        // Children are visited even under a stopped or hidden clip, since their own timelines may
        // be playing.
        if (auto* box = dynamic_cast<const Container*>(&obj))
            for (auto& c : box->children()) visit(*c);
    };
    visit(root);
    return out;
}

}  // namespace zelvo
