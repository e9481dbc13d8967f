// The scene: pictures in a tree of containers, each with a position, a rotation
// in degrees and its own handlers. A container draws its children in order,
// the last on top.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/events/Handlers.h"
#include "platform/scene/Geometry.h"

namespace zelvo {

class Container;
class Stage;

class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
public:
    DisplayObject() = default;
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;
    virtual ~DisplayObject();

    double x = 0;
    double y = 0;
    double rotation = 0;  // degrees, clockwise on screen
    bool visible = true;
    bool cacheAsBitmap = false;
    std::string name;

    Container* parent() const { return parent_; }
    Stage* stage() const;

    // The picture's own bounds in its own coordinates; empty when it draws nothing.
    virtual Rect localBounds() const { return {}; }
    // Whether the pointer can land on this object (pictures yes, texts no).
    virtual bool takesPointer() const { return true; }
    // Whether a point in own coordinates lands on the picture: here within its bounds;
    // a drawn symbol narrows it to its opaque pixels.
    virtual bool hitsLocal(double lx, double ly) const { return localBounds().contains(lx, ly); }
    // Own bounds and the children's, in own coordinates.
    virtual Rect contentBounds() const { return localBounds(); }

    // The sine and cosine are kept for the last rotation, as pictures of a
    // pile at rest are placed, hit-tested and drawn at the same angle every tick.
    Affine local() const {
        if (rotation == 0) return {1, 0, 0, 1, x, y};
        if (rotation != trigOf_) {
            const Affine r = Affine::placed(0, 0, rotation);
            cos_ = r.a;
            sin_ = r.b;
            trigOf_ = rotation;
        }
        return {cos_, sin_, -sin_, cos_, x, y};
    }
    Affine toStage() const;
    // The axis-aligned box enclosing the picture as placed and rotated, in stage pixels.
    Rect boundsOnStage() const { return toStage().enclose(contentBounds()); }
    bool hitTestObject(const DisplayObject& other) const { return boundsOnStage().overlaps(other.boundsOnStage()); }

    void listen(EventType type, const void* owner, std::string handler, Handler fn) {
        handlers_.add(type, owner, std::move(handler), std::move(fn));
    }
    void unlisten(EventType type, const void* owner, const std::string& handler) {
        handlers_.remove(type, owner, handler);
    }
    bool listens(EventType type) const { return handlers_.hasAny(type); }
    bool listens(EventType type, const void* owner, const std::string& handler) const {
        return handlers_.has(type, owner, handler);
    }
    // Delivers to this object's own handlers only.
    void deliver(const Event& ev) const { handlers_.dispatch(ev); }
    // Delivers to this object and then to each container above it.
    void dispatchBubbling(EventType type);

    // Timelines move on by one frame; pictures without one ignore it.
    virtual void advanceFrame() {}

protected:
    friend class Container;
    virtual void stageChanged(bool added);

private:
    mutable double trigOf_ = 0, cos_ = 1, sin_ = 0;  // local()'s cache
    Container* parent_ = nullptr;
    HandlerList handlers_;
};

class Container : public DisplayObject {
public:
    ~Container() override;

    // Adds on top; a child of another container moves here. The container
    // itself or one above it is refused.
    void addChild(const std::shared_ptr<DisplayObject>& child);
    void addChildAt(const std::shared_ptr<DisplayObject>& child, std::size_t index);
    void insertAtBottom(const std::shared_ptr<DisplayObject>& child) { addChildAt(child, 0); }
    // False when child is not a direct child: removing what is not shown is harmless.
    bool removeChild(const DisplayObject* child);
    void removeAllChildren();
    bool holds(const DisplayObject* child) const;    // direct child
    bool contains(const DisplayObject* obj) const;   // anywhere below
    const std::vector<std::shared_ptr<DisplayObject>>& children() const { return children_; }
    std::size_t numChildren() const { return children_.size(); }
    DisplayObject* childByName(const std::string& name) const;
    Rect contentBounds() const override;
    // The topmost picture under the stage point, searching children before self.
    DisplayObject* objectAt(double sx, double sy);

protected:
    void stageChanged(bool added) override;

private:
    std::vector<std::shared_ptr<DisplayObject>> children_;
};

}  // namespace zelvo
