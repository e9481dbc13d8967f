// Handler registration by owner and name. Registering the same owner and name
// twice for one event leaves a single registration, and a handler removed while
// an event is being delivered is not called afterwards.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zelvo {

class DisplayObject;

enum class EventType {
    Click,
    PointerDown,
    PointerUp,
    AddedToStage,
    RemovedFromStage,
    Tick,
    Complete,   // a module load finished
    LoadError,  // a module load failed; Event::message says why
};

struct Event {
    EventType type;
    DisplayObject* target = nullptr;
    std::string message;
};

using Handler = std::function<void(const Event&)>;

class HandlerList {
public:
    // Returns false when (owner, name) was registered already.
    bool add(EventType type, const void* owner, std::string name, Handler fn) {
        for (const auto& e : entries_)
            if (e->type == type && e->owner == owner && e->name == name) return false;
        entries_.push_back(std::make_shared<Entry>(Entry{type, owner, std::move(name), std::move(fn)}));
        return true;
    }
    void remove(EventType type, const void* owner, const std::string& name) {
        std::erase_if(entries_, [&](const auto& e) {
            const bool hit = e->type == type && e->owner == owner && e->name == name;
            if (hit) e->removed = true;
            return hit;
        });
    }
    bool has(EventType type, const void* owner, const std::string& name) const {
        for (const auto& e : entries_)
            if (e->type == type && e->owner == owner && e->name == name) return true;
        return false;
    }
    bool hasAny(EventType type) const {
        for (const auto& e : entries_)
            if (e->type == type) return true;
        return false;
    }
    std::size_t count(EventType type) const {
        std::size_t n = 0;
        for (const auto& e : entries_) n += e->type == type;
        return n;
    }
    void dispatch(const Event& ev) const {
        if (entries_.empty()) return;
        // A snapshot keeps the handlers alive while one of them changes the list.
        const auto snapshot = entries_;
        for (const auto& e : snapshot)
            if (e->type == ev.type && !e->removed) e->fn(ev);
    }
    void clear() {
        for (auto& e : entries_) e->removed = true;
        entries_.clear();
    }

    // A registration of no owner or name, which only its token removes.
    std::shared_ptr<const void> add(EventType type, Handler fn) {
        entries_.push_back(std::make_shared<Entry>(Entry{type, nullptr, {}, std::move(fn)}));
        return entries_.back();
    }
    void remove(const std::shared_ptr<const void>& token) {
        std::erase_if(entries_, [&](const auto& e) {
            const bool hit = e == token;
            if (hit) e->removed = true;
            return hit;
        });
    }

private:
    struct Entry {
        EventType type;
        const void* owner;
        std::string name;
        Handler fn;
        bool removed = false;
    };
    std::vector<std::shared_ptr<Entry>> entries_;
};

}  // namespace zelvo
