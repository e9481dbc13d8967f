/*
 * Advances the scene's timelines each tick and turns pointer positions into bubbling events,
 * remembering the pressed object between press and release.
 */
#include "platform/scene/Stage.h"

namespace zelvo {

namespace {
void collect(const Container& box, std::vector<std::shared_ptr<DisplayObject>>& out) {
    for (auto& c : box.children()) {
        out.push_back(c);
        if (auto* sub = dynamic_cast<const Container*>(c.get())) collect(*sub, out);
    }
}
}  // namespace

void Stage::tick() {
    std::vector<std::shared_ptr<DisplayObject>> all;
    collect(*this, all);
    // Works on a list of owning pointers, because a frame change may alter the tree; objects that
    // have left the stage are skipped.
    for (auto& o : all)
        if (o->stage() == this) o->advanceFrame();
    ticks_->dispatch(Event{EventType::Tick, this, {}});
}

void Stage::pointerDown(double sx, double sy) {
    DisplayObject* hit = objectAt(sx, sy);
    pressed_.reset();
    if (!hit) return;
    pressed_ = hit->weak_from_this();
    hit->dispatchBubbling(EventType::PointerDown);
}

void Stage::pointerUp(double sx, double sy) {
    DisplayObject* hit = objectAt(sx, sy);
    auto pressed = pressed_.lock();
    pressed_.reset();
    if (!hit) return;
    // Keeps the object alive if a PointerUp handler removes it; off the stage, it gets no click.
    auto keep = hit->weak_from_this().lock();
    hit->dispatchBubbling(EventType::PointerUp);
    if (pressed.get() == hit && hit->stage() == this) hit->dispatchBubbling(EventType::Click);
}

}  // namespace zelvo
