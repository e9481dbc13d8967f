#include <algorithm>

#include "engine/Level.h"

namespace zelvo {

void Level::setupStage(int n) {
    const StageLayout& s = data_.stages.at(static_cast<std::size_t>(n - 1));
    const ScreenPositions& sp = data_.screenPositions;
    const double W = width();

    // The stage starts from nothing, so a stage tried again plays as its first try did.
    running = noStage();
    running._gameRun = true;
    running._jumlahBox = s.allowance;
    running._posStage = n;
    const std::vector<std::shared_ptr<DisplayObject>> before = children();

    // Only the slots this stage places are present: the tick moves and tests no others.
    for (const BoxPlacement& p : s.placements) running._box.at(static_cast<std::size_t>(p.slot - 1)).present = true;

    // Heads-up pictures go on before the texts, so the numbers are drawn on them.
    running._conSprite = addAt("conSprite", W / 2, 0);
    running._txLevel = addAt("textLevelSprite", 30, 15);
    running._sisaBox = addAt("sisaBoxSprite", sp.sisaBoxX, 15);

    // Both heads-up texts share one format.
    running._format = TextFormat{};
    running._format.size = 28;
    running._format.bold = true;
    running._format.color = TextFormat::colorFromText("0xffffff");
    running._format.align = "center";
    running._format.font = kGameFont;

    // Removals left and the stage number; the tick writes their texts.
    auto field = [this](double w, double h, double fx, double fy) {
        auto t = std::make_shared<TextField>();
        t->width = w;
        t->height = h;
        t->x = fx;
        t->y = fy;
        t->defaultTextFormat = running._format;
        addChild(t);
        return t;
    };
    running._textField = field(200, 100, sp.textFieldX, 5);
    running._textField2 = field(50, 50, 120, 5);

    // The background goes under everything set up before it.
    running._bgSprite = make("BgSprite");
    running._bgSprite->x = -350;
    running._bgSprite->y = -18;
    insertAtBottom(running._bgSprite);

    // The floor is a static rectangle; its picture stays where it is created.
    running._floorSprite = make("boxSprite");
    addChild(running._floorSprite);
    running._floor = makeBody(*world_, kFloorPolygon, kFloorOrigin.x, kFloorOrigin.y, false);

    // Blocks in the order of the table, which is the order they are drawn in; only
    // removable slots answer clicks.
    for (const BoxPlacement& p : s.placements) {
        const BoxSlot& def = data_.slots[static_cast<std::size_t>(p.slot - 1)];
        BoxSlotState& slot = running._box[static_cast<std::size_t>(p.slot - 1)];
        slot.sprite = make(std::string(def.symbol));
        addChild(slot.sprite);
        if (def.removable) {
            const int k = p.slot;
            slot.sprite->listen(EventType::Click, this, "removeBox" + std::to_string(k),
                                [this, k](const Event&) { removeBox(k); });
        }
        slot.body = makeBody(*world_, data_.polygonOf(def.symbol), originX(p.originX), p.originY, true);
    }

    // The head piece goes on after the blocks, so it is drawn on the pile.
    const std::string head(kHeadSymbols[static_cast<std::size_t>(n - 1)]);
    auto& headSprite = running._headSprite[static_cast<std::size_t>(n - 1)];
    headSprite = make(head);
    addChild(headSprite);
    running._headBody[static_cast<std::size_t>(n - 1)] =
        makeBody(*world_, data_.polygonOf(head), originX(s.headOriginX), s.headOriginY, true);

    // The scroll and the buttons wait off screen until a win or a loss calls them; the
    // leaves go in front of the pile.
    running._scrImage = addAt("movScroll", kParked, kParked);
    running._daunSprite = addAt("daunSprite", -12, 390);
    running._tryAgainBtn = addAt("buttonTryAgain", kParked, kParked);
    onClick(running._tryAgainBtn, "startTryAgain", &Level::startTryAgain);
    if (n <= 5) {
        running._stage2Btn = addAt("buttonStage2", kParked, kParked);
        onClick(running._stage2Btn, "startStage2", &Level::startStage2);
    } else {
        running._nextBtn = addAt("BtnNext", kParked, kParked);
        onClick(running._nextBtn, "ending", &Level::ending);
    }
    running._btnReset = addAt("BtnResetSprite", sp.btnResetX, 455.95);
    onClick(running._btnReset, "startTryAgain", &Level::startTryAgain);

    for (const auto& picture : children())
        if (std::find(before.begin(), before.end(), picture) == before.end()) running.shown.push_back(picture);

    // Registered once however often a set-up asks.
    if (!frameTick_.active()) frameTick_ = stage_->onTick([this](const Event& e) { newFrameListener(e); });
}

}  // namespace zelvo
