/*
 * Creates a level, starts it once and keeps its physics world. Starting makes the world first and
 * the title menu second, either at once or when the level reaches a stage. The stage's flags are
 * kept in running, from which state works out what the player sees.
 */
#include "engine/Level.h"

namespace zelvo {

std::shared_ptr<Level> Level::create(const LevelData& data, std::shared_ptr<const SymbolLibrary> symbols,
                                     Stage* document) {
    auto level = std::make_shared<Level>(data, std::move(symbols));
    // Added before start, which then finds a stage and need not wait.
    if (document) document->addChild(level);
    level->start();
    return level;
}

Level::Level(const LevelData& data, std::shared_ptr<const SymbolLibrary> symbols)
    : SymbolScreen(std::move(symbols)), data_(data) {
    running = noStage();
}

// A level made later may have put its own world in PhysiVals, so only this level's is cleared.
Level::~Level() {
    // Bodies go with the world; the pictures go with this object.
    if (PhysiVals::world == world_.get()) PhysiVals::world = nullptr;
}

void Level::start() {
    auto begin = [this] {
        if (started_) return;
        started_ = true;
        stage_ = stage();
        setupWorld();
        setupMenu();
    };
    if (stage()) {
        begin();
        return;
    }
    listen(EventType::AddedToStage, this, "setupWorld", [this, begin](const Event& e) {
        // Ignores the event when it is about another object.
        if (e.target != this) return;
        unlisten(EventType::AddedToStage, this, "setupWorld");
        begin();
    });
}

void Level::setupWorld() {
    WorldSettings s;
    s.lower = toMetres(-3000, -3000);
    s.upper = toMetres(3000, 3000);
    s.gravity = b2Vec2(0.0f, 9.8f);
    s.allowSleep = true;
    world_ = std::make_unique<PhysicsWorld>(s);
    PhysiVals::world = world_.get();
}

LevelState Level::state() const {
    // An ending that exists but is off the display counts as the title menu.
    if (running._posStage == 0) return _ending && holds(_ending.get()) ? LevelState::Ending : LevelState::TitleMenu;
    if (running._gameOver) return LevelState::Lost;
    if (running._gameRun) return LevelState::Playing;
    return running._goalTanda ? LevelState::WonPending : LevelState::Revealed;
}

void Level::drop(std::shared_ptr<MovieClip>& picture) {
    if (picture) removeChild(picture.get());
    picture.reset();
}


Level::StageState Level::noStage() const {
    StageState s;
    s._box.resize(data_.slots.size());
    return s;
}

// Takes the pointer by reference and nulls it, so a second call does nothing.
void Level::destroyBody(b2Body*& body) {
    if (body && world_) world_->destroyBody(body);
    body = nullptr;
}

}  // namespace zelvo
