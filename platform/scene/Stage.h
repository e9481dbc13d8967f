// The root of the scene and the services every part of the game reaches through
// it: the per-tick event, pointer dispatch, background completions, the debug
// output and the request to end the application.
#pragma once

#include <memory>
#include <optional>

#include "platform/events/CompletionQueue.h"
#include "platform/scene/DisplayObject.h"
#include "platform/trace/Trace.h"

namespace zelvo {

class Stage : public Container {
public:
    explicit Stage(double width = 800, double height = 480) : stageWidth(width), stageHeight(height) {}
    // Children go first: they may still unregister their handlers as they end.
    ~Stage() override { removeAllChildren(); }

    const double stageWidth;
    const double stageHeight;

    // Per-tick handlers, keyed by owner and name: a second registration is ignored.
    void onTick(const void* owner, std::string name, Handler fn) {
        ticks_.add(EventType::Tick, owner, std::move(name), std::move(fn));
    }
    void offTick(const void* owner, const std::string& name) { ticks_.remove(EventType::Tick, owner, name); }
    bool hasTick(const void* owner, const std::string& name) const {
        return ticks_.has(EventType::Tick, owner, name);
    }
    std::size_t tickHandlerCount() const { return ticks_.count(EventType::Tick); }

    // One tick: timelines on the stage move on a frame, then the tick handlers run.
    void tick();

    // Pointer events at stage pixels. A press and a release go to the topmost
    // picture under the pointer at that moment; a click is a release over the
    // picture that took the press.
    void pointerDown(double sx, double sy);
    void pointerUp(double sx, double sy);
    void click(double sx, double sy) {
        pointerDown(sx, sy);
        pointerUp(sx, sy);
    }
    DisplayObject* topmostAt(double sx, double sy) { return objectAt(sx, sy); }

    CompletionQueue& completions() { return completions_; }
    std::size_t runCompletions() { return completions_.runPending(); }

    Trace& trace() { return trace_; }

    void exit(int code) {
        if (!exitCode_) exitCode_ = code;
    }
    std::optional<int> exitCode() const { return exitCode_; }

    bool takesPointer() const override { return false; }

private:
    HandlerList ticks_;
    std::weak_ptr<DisplayObject> pressed_;
    CompletionQueue completions_;
    Trace trace_;
    std::optional<int> exitCode_;
};

}  // namespace zelvo
