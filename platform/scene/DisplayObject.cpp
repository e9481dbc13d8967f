/*
 * Keeps the display tree: containers own their children through shared pointers, while a child has
 * only a raw pointer back up. Walking those parent pointers gives the stage, the transform to
 * stage coordinates and the path an event bubbles along. Adding and removing update both links
 * before telling any handler, so handlers see the tree in its new state. Hit-testing and bounds go
 * down through the children instead.
 */
#include "platform/scene/DisplayObject.h"

#include <algorithm>

#include "platform/scene/Stage.h"

namespace zelvo {

DisplayObject::~DisplayObject() = default;

Stage* DisplayObject::stage() const {
    const DisplayObject* top = this;
    while (top->parent_) top = top->parent_;
    return const_cast<Stage*>(dynamic_cast<const Stage*>(top));
}

Affine DisplayObject::toStage() const {
    Affine m = local();
    // Own transform first, then each container's outward: x 5 in an unrotated container at x 100
    // gives 105 on stage.
    for (const Container* p = parent_; p; p = p->parent_) m = m.then(p->local());
    return m;
}

void DisplayObject::dispatchBubbling(EventType type) {
    // Hold the whole chain: a handler may take the target off the display.
    // (The stage itself may live outside any shared_ptr; it outlives all of this.)
    std::vector<std::shared_ptr<DisplayObject>> keep;
    // The path is fixed before the first handler runs, so moving an object meanwhile changes
    // nobody's turn.
    std::vector<DisplayObject*> chain;
    for (DisplayObject* o = this; o; o = o->parent_) {
        chain.push_back(o);
        if (auto p = o->weak_from_this().lock()) keep.push_back(std::move(p));
    }
    Event ev{type, this, {}};
    for (DisplayObject* o : chain) o->deliver(ev);
}

void DisplayObject::stageChanged(bool added) {
    deliver(Event{added ? EventType::AddedToStage : EventType::RemovedFromStage, this, {}});
}

Container::~Container() {
    // A child held elsewhere outlives this container and would keep a dangling parent.
    for (auto& c : children_) c->parent_ = nullptr;
}

void Container::addChild(const std::shared_ptr<DisplayObject>& child) {
    addChildAt(child, children_.size());
}

void Container::addChildAt(const std::shared_ptr<DisplayObject>& child, std::size_t index) {
    if (!child) return;
    // The container itself, or one above it, would close the tree into a circle.
    for (const DisplayObject* o = this; o; o = o->parent_)
        if (o == child.get()) return;
    auto keep = child;
    const bool wasOnStage = child->stage() != nullptr;
    if (child->parent_) {
        auto& sib = child->parent_->children_;
        sib.erase(std::find(sib.begin(), sib.end(), child));
        child->parent_ = nullptr;
    }
    // Clamped after the child has left its old place: re-adding A to A, B, C asks for index 3,
    // which becomes 2, giving B, C, A.
    index = std::min(index, children_.size());
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), keep);
    keep->parent_ = this;
    const bool onStage = stage() != nullptr;
    // A move between two places on the stage tells no handler.
    if (onStage != wasOnStage) keep->stageChanged(onStage);
}

bool Container::removeChild(const DisplayObject* child) {
    auto it = std::find_if(children_.begin(), children_.end(), [&](auto& c) { return c.get() == child; });
    if (it == children_.end()) return false;
    // The list may hold the last reference, and handlers still run on the child below.
    auto keep = *it;
    const bool wasOnStage = stage() != nullptr;
    children_.erase(it);
    keep->parent_ = nullptr;
    if (wasOnStage) keep->stageChanged(false);
    return true;
}

void Container::removeAllChildren() {
    while (!children_.empty()) removeChild(children_.back().get());
}

bool Container::holds(const DisplayObject* child) const {
    return child && child->parent() == this;
}

bool Container::contains(const DisplayObject* obj) const {
    for (const DisplayObject* o = obj; o; o = o->parent())
        if (o == this) return true;
    return false;
}

DisplayObject* Container::childByName(const std::string& n) const {
    for (auto& c : children_)
        if (c->name == n) return c.get();
    return nullptr;
}

Rect Container::contentBounds() const {
    Rect r = localBounds();
    for (auto& c : children_)
        if (c->visible) r = r.united(c->local().enclose(c->contentBounds()));
    return r;
}

DisplayObject* Container::objectAt(double sx, double sy) {
    if (!visible) return nullptr;
    // Later children are drawn on top, so the search runs backwards.
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
        DisplayObject* c = it->get();
        if (!c->visible) continue;
        if (auto* box = dynamic_cast<Container*>(c)) {
            if (DisplayObject* hit = box->objectAt(sx, sy)) return hit;
        } else if (c->takesPointer()) {
            double lx, ly;
            if (c->toStage().invert(sx, sy, lx, ly) && c->hitsLocal(lx, ly)) return c;
        }
    }
    double lx, ly;
    if (takesPointer() && toStage().invert(sx, sy, lx, ly) && hitsLocal(lx, ly)) return this;
    return nullptr;
}

void Container::stageChanged(bool added) {
    DisplayObject::stageChanged(added);
    // A handler may add or remove children, which would invalidate iteration over the live list.
    const auto snapshot = children_;
    for (auto& c : snapshot)
        if (c->parent() == this) c->stageChanged(added);
}

}  // namespace zelvo
