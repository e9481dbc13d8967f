/*
 * Builds the level menu as a row of 22 tiles that scrolls sideways under two arrows. The arrow
 * listeners only set or clear a flag; the tick handler reads the flags and moves the whole row. A
 * click on one of the first seven tiles goes to clickZelvo with its number, and the module
 * loader's events lead to finishLoading or loadFailed.
 */
#include "shell/Main.h"

namespace zelvo {

namespace {
constexpr int kTiles = 22;
constexpr double kTileStep = 150;    // px between neighbouring tiles
constexpr double kScrollStep = 50;   // px the row moves per tick while an arrow is held
constexpr double kLastTileStop = 708;  // the row moves left only while tile 22 stands right of this
constexpr double kFirstTileStop = 90;  // and right only while tile 1 stands left of this
}  // namespace

// Gives the row in screen order, so index 0 and index 21 are the two ends the scroll limits test.
// The pointers are borrowed from the members and are null until gameMenu has made the tiles.
std::array<MovieClip*, 22> main::tiles() const {
    std::array<MovieClip*, kTiles> all{};
    all[0] = _btnZelvo1.get();
    all[1] = _btnZelvo2.get();
    for (std::size_t i = 0; i < _btnLock.size(); ++i) all[i + 2] = _btnLock[i].get();
    return all;
}

void main::gameMenu() {
    const double W = width(), H = height();
    _btnQuit = addAt("BtnQuit", W - 100, H - 50);
    onClick(_btnQuit, "clickQuit", &main::clickQuit);

    _btnLeft = addAt("BtnLeft", 100, H / 2 + 110);
    _btnLeft->listen(EventType::PointerDown, this, "leftDown", [this](const Event&) { leftDown(); });
    _btnLeft->listen(EventType::PointerUp, this, "leftUp", [this](const Event&) { leftUp(); });

    _btnRight = make("BtnLeft");
    _btnRight->x = W - 100;
    _btnRight->y = H / 2 + 110;
    _btnRight->rotation = 180;
    addChild(_btnRight);
    _btnRight->listen(EventType::PointerDown, this, "rightDown", [this](const Event&) { rightDown(); });
    _btnRight->listen(EventType::PointerUp, this, "rightUp", [this](const Event&) { rightUp(); });

    // Each call of tile moves tileX on, so the order of the calls sets the order of the row. At a
    // width of 800, tile 1 stands at 90 and tile 22 at 3240.
    double tileX = W / 2 - 310;
    auto tile = [&](const std::string& symbol) {
        auto t = make(symbol);
        t->x = tileX;
        t->y = H / 2;
        t->cacheAsBitmap = true;
        addChild(t);
        tileX += kTileStep;
        return t;
    };
    _btnZelvo1 = tile("BtnZelvo1");
    _btnZelvo2 = tile("BtnZelvo2");
    for (std::size_t i = 0; i < _btnLock.size(); ++i) {
        _btnLock[i] = tile("LockedStage");
        _btnLock[i]->gotoAndStop(static_cast<int>(i) + 1);  // tile k shows frame k - 2
    }

    // These two are made and placed here but not added as children yet.
    _mload = make("mload");
    _mload->x = W / 2;
    _mload->y = H / 2;
    _blur = make("Blur");
    _blur->x = 400;
    _blur->y = 240;

    _myLoader = ModuleLoader::create(stage_->completions(), moduleFolder_);
    _myLoader->listen(EventType::Complete, this, "finishLoading", [this](const Event&) { finishLoading(); });
    _myLoader->listen(EventType::LoadError, this, "loadFailed", [this](const Event& e) { loadFailed(e.message); });

    auto tileClick = [this](MovieClip& t, int n) {
        t.listen(EventType::Click, this, "clickZelvo" + std::to_string(n), [this, n](const Event&) { clickZelvo(n); });
    };
    tileClick(*_btnZelvo1, 1);
    tileClick(*_btnZelvo2, 2);
    for (int n = 3; n <= 7; ++n) tileClick(*_btnLock[static_cast<std::size_t>(n - 3)], n);

    // A second subscription would move the row twice per tick if the menu were built again.
    if (!scrollTick_.active()) scrollTick_ = stage_->onTick([this](const Event& e) { newEnterFrame(e); });
}

// The flags name the way the row moves, so the left arrow sets _right.
void main::leftDown() { _right = true; }
void main::leftUp() { _right = false; }
void main::rightDown() { _left = true; }
void main::rightUp() { _left = false; }

void main::newEnterFrame(const Event&) {
    // The tiles are moved even while a level hides them: harmless, they are ours.
    const auto row = tiles();
    if (!row[0]) return;
    // The limit is tested before the step, so the row can pass it by less than one step: from
    // 3240, tile 22 stops at 690 after 51 ticks.
    if (_left && row[kTiles - 1]->x > kLastTileStop)
        for (MovieClip* t : row) t->x -= kScrollStep;
    if (_right && row[0]->x < kFirstTileStop)
        for (MovieClip* t : row) t->x += kScrollStep;
}

}  // namespace zelvo
