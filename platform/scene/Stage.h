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

// A per-tick handler's registration, owned by whoever asked for it: the handler
// is removed when this is reset or destroyed, and the registration goes quiet
// when the stage goes first.
class TickRegistration {
public:
    TickRegistration() = default;
    TickRegistration(TickRegistration&& other) noexcept = default;
    TickRegistration& operator=(TickRegistration&& other) noexcept {
        if (this != &other) {
            reset();
            list_ = std::move(other.list_);
            entry_ = std::move(other.entry_);
        }
        return *this;
    }
    ~TickRegistration() { reset(); }

    void reset() {
        auto list = list_.lock();
        auto entry = entry_.lock();
        if (list && entry) list->remove(entry);
        list_.reset();
        entry_.reset();
    }
    bool active() const { return !list_.expired() && !entry_.expired(); }

private:
    friend class Stage;
    std::weak_ptr<HandlerList> list_;
    std::weak_ptr<const void> entry_;
};

// The window's size in pixels, fixed: every screen is laid out for it.
inline constexpr int kStageWidth = 800;
inline constexpr int kStageHeight = 480;

class Stage : public Container {
public:
    explicit Stage(double width = kStageWidth, double height = kStageHeight) : stageWidth(width), stageHeight(height) {}
    // Children go first: they may still unregister their handlers as they end.
    ~Stage() override { removeAllChildren(); }

    const double stageWidth;
    const double stageHeight;

    // A per-tick handler, for as long as the registration is kept.
    [[nodiscard]] TickRegistration onTick(Handler fn) {
        TickRegistration r;
        r.list_ = ticks_;
        r.entry_ = ticks_->add(EventType::Tick, std::move(fn));
        return r;
    }
    std::size_t tickHandlerCount() const { return ticks_->count(EventType::Tick); }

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
    std::shared_ptr<HandlerList> ticks_ = std::make_shared<HandlerList>();
    std::weak_ptr<DisplayObject> pressed_;
    CompletionQueue completions_;
    Trace trace_;
    std::optional<int> exitCode_;
};

}  // namespace zelvo
