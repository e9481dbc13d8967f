// What the shell and every level do to build their screens from one symbol
// table: create a picture by name, put it somewhere, and run an operation of
// theirs when it is clicked.
#pragma once

#include <memory>
#include <string>

#include "platform/scene/MovieClip.h"
#include "platform/scene/Stage.h"

namespace zelvo {

// Mixed into the container (Owner) whose screens these are.
template <class Owner>
class SymbolScreen {
protected:
    explicit SymbolScreen(std::shared_ptr<const SymbolLibrary> symbols) : symbols_(std::move(symbols)) {}

    std::shared_ptr<MovieClip> make(const std::string& symbol) const {
        return MovieClip::createOrBlank(symbols_, symbol);
    }
    // A new picture of symbol at (px, py), on top of parent's children.
    std::shared_ptr<MovieClip> addAt(Container& parent, const std::string& symbol, double px, double py) const {
        auto clip = make(symbol);
        clip->x = px;
        clip->y = py;
        parent.addChild(clip);
        return clip;
    }
    std::shared_ptr<MovieClip> addAt(const std::string& symbol, double px, double py) {
        return addAt(owner(), symbol, px, py);
    }
    // A click on target runs op; handler names it, so asking twice registers it once.
    void onClick(const std::shared_ptr<MovieClip>& target, const std::string& handler, void (Owner::*op)()) {
        Owner* self = &owner();
        target->listen(EventType::Click, self, handler, [self, op](const Event&) { (self->*op)(); });
    }
    double width() const { return stage_ ? stage_->stageWidth : kStageWidth; }
    double height() const { return stage_ ? stage_->stageHeight : kStageHeight; }

    std::shared_ptr<const SymbolLibrary> symbols_;
    Stage* stage_ = nullptr;  // the stage the screens are shown on, once it is known

private:
    Owner& owner() { return static_cast<Owner&>(*this); }
};

}  // namespace zelvo
