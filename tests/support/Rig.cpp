/*
 * Puts a level on a headless stage and drives it with ticks and clicks. The symbols a level needs
 * are either parsed from a text table made out of its own polygons or loaded from an assets
 * folder. Clicks are sent to the stage as points, the middle of a picture's bounds, so they land
 * on whatever the stage finds there. Slots and levels count from 1 here, the containers behind
 * them from 0.
 */
#include "support/Rig.h"

#include "levels/Levels.h"

#include <set>
#include <sstream>
#include <stdexcept>

namespace zelvo::test {

const LevelData& levelData(int n) {
    const LevelData* all[] = {&level1Data(), &level2Data(), &level3Data(), &level4Data(),
                              &level5Data(), &level6Data(), &level7Data()};
    // The check has to come before the lookup, which reads index n - 1. The array dies with the
    // call, but the returned reference goes to what its pointer names.
    if (n < 1 || n > 7) throw std::out_of_range("there is no level " + std::to_string(n));
    return *all[n - 1];
}

std::string plainSymbolTable(const LevelData& data) {
    std::ostringstream t;
    std::set<std::string> bodies;
    for (const auto& p : data.polygons) {
        double w = 0, h = 0;
        // The maxima start from 0, the registration point. A polygon reaching to (40, 20) gets the
        // bounds -1 -1 41 21, one px more on all sides.
        for (const auto& v : p.vertices) w = std::max(w, v.x), h = std::max(h, v.y);
        t << "symbol " << p.symbol << " -1 -1 " << w + 1 << " " << h + 1 << "\nframes 1 -\n";
        bodies.insert(std::string(p.symbol));
    }
    t << "symbol boxSprite -1 -1 2001 89\nframes 1 -\n";
    // Buttons centred on their registration point.
    for (const char* b : {"buttonStart", "BtnGalery", "BtnClose", "buttonTryAgain", "buttonStage2", "BtnNext",
                          "BtnResetSprite", "BtnBack", "BtnMenu"})
        t << "symbol " << b << " -50 -18 50 18\nframes 1 -\n";
    for (const char* p : {"introBgSprite", "JudulSprite", "conSprite", "textLevelSprite", "sisaBoxSprite",
                          "BgSprite", "daunSprite", "EndingSprite"})
        t << "symbol " << p << " 0 0 0 0\nframes 1 -\n";
    t << "symbol movScroll 0 0 320 480\nframes 1-10 -\nlabel playScroll 2\nscript 10 stop\n"
         "child movOgoh1 Figure 40 40\n";
    t << "symbol Figure 0 0 200 300\nframes 1-7 -\nscript 1 stop\nlabel lv2 2\nlabel lv3 3\nlabel lv4 4\n"
         "label lv5 5\nlabel lv6 6\nlabel full 7\n";
    return t.str();
}

std::shared_ptr<const SymbolLibrary> plainSymbols(const LevelData& data) {
    auto loaded = SymbolLibrary::parse("plain", "symbols.txt", plainSymbolTable(data));
    if (!loaded.library) throw std::runtime_error(loaded.error);
    return loaded.library;
}

std::shared_ptr<const SymbolLibrary> realSymbols(const std::string& folder) {
    auto loaded = SymbolLibrary::load(std::string(ZELVO_OUT_DIR) + "/assets/" + folder);
    if (!loaded.library) throw std::runtime_error(loaded.error);
    return loaded.library;
}

Rig::Rig(const LevelData& data, std::shared_ptr<const SymbolLibrary> symbols) {
    // Set before the level is created, so that lines traced during its creation are kept too. The
    // sink holds this rig's address, so the rig must stay where it was built.
    stage.trace().setSink([this](std::string_view line) { trace.emplace_back(line); });
    level = Level::create(data, symbols ? symbols : plainSymbols(data), &stage);
}

void Rig::ticks(int n) {
    for (int i = 0; i < n; ++i) stage.tick();
}

Point middleOnStage(const Stage& stage, const DisplayObject& picture) {
    const Rect b = picture.localBounds();
    Point p{};
    picture.toStage().apply((b.x0 + b.x1) / 2, (b.y0 + b.y1) / 2, p.x, p.y);
    // The right and bottom limits are themselves outside: with a width of 640, x = 639.5 passes
    // and x = 640 throws.
    if (p.x < 0 || p.y < 0 || p.x >= stage.stageWidth || p.y >= stage.stageHeight)
        throw std::out_of_range("the middle of the picture, (" + std::to_string(p.x) + ", " + std::to_string(p.y) +
                                "), lies outside the window");
    return p;
}

void clickMiddle(Stage& stage, const DisplayObject& picture) {
    const Point p = middleOnStage(stage, picture);
    stage.click(p.x, p.y);
}

void Rig::clickSlot(int slot) {
    // A slot number outside the table makes at() throw, and an empty sprite is turned into an
    // exception before it is dereferenced.
    const auto& sprite = level->running._box.at(static_cast<std::size_t>(slot - 1)).sprite;
    if (!sprite) throw std::runtime_error("slot " + std::to_string(slot) + " has no picture");
    clickOn(*sprite);
}

void Rig::enterStage(int n) {
    clickOn(*level->_startBtn);
    if (n == 1) return;
    // Skip ahead without playing: tear down and set up as the next-stage step does.
    level->running._gameRun = false;
    // One call for each stage passed: for n = 3 it runs with s = 1 and s = 2.
    for (int s = 1; s < n; ++s) {
        level->running._gameRun = false;
        level->startStage2();
    }
}

int Rig::countOnDisplay(const std::string& symbol) const {
    int n = 0;
    // Children that are not movie clips fail the cast and are passed over; clips nested deeper are
    // not looked at.
    for (const auto& c : level->children())
        if (auto* clip = dynamic_cast<const MovieClip*>(c.get()); clip && clip->symbolName() == symbol) ++n;
    return n;
}

}  // namespace zelvo::test
