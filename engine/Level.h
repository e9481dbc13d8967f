// The level engine: one level of six stages, driven by its LevelData, by ticks
// and by clicks. A level module is this class bound to one level's data.
//
// Operations, by where they are defined:
//   Level.cpp       entry, setupWorld, state, and the scene helpers drop and destroyBody
//   StageSetup.cpp  setupStage1 ... setupStage6 (bodies from Bodies.h)
//   Tick.cpp        newFrameListener, and the lose and reveal it calls
//   Removal.cpp     removeBox
//   Teardown.cpp    tearDownStage, startTryAgain, startStage2
//   Menus.cpp       setupMenu, galery, closeGalery, startGame, ending, backToMenu
//   LevelModule.cpp the checks a module's data and pictures must pass, and its creation
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/Bodies.h"
#include "engine/LevelData.h"
#include "engine/PhysiVals.h"
#include "platform/events/TickClock.h"
#include "platform/scene/MovieClip.h"
#include "platform/scene/Stage.h"
#include "platform/scene/SymbolScreen.h"
#include "platform/text/TextField.h"

namespace zelvo {

enum class LevelState { TitleMenu, Playing, WonPending, Revealed, Lost, Ending };

// Rules of the tick, each named once, next to the rules that use them.
inline constexpr float kStepSeconds = 1.0f / kTicksPerSecond;  // world step per tick
inline constexpr int kStepIterations = 10;           // velocity and position iterations
inline constexpr int kReload = 15;                   // click cool-down, ticks
inline constexpr int kLossCounter = 15;              // ticks of overlap or of leaving the band
inline constexpr int kWinTimer = 100;                // clear ticks after the last removal
inline constexpr int kRevealDelay = 50;              // ticks from the win to the reveal
inline constexpr double kBandLeft = -50;             // head piece x below this is outside, px
inline constexpr double kBandRight = 690;            // head piece x above this is outside, px
inline constexpr double kParked = -1000;             // x and y of a button waiting for its event
inline constexpr double kAwayX = 5000;               // x of the Reset button once it is out of use

class Level : public Container, public SymbolScreen<Level> {
public:
    // The entry: a level already on the stage (document non-null, the level
    // running on its own) starts at once; otherwise it starts when it is
    // added to the stage.
    static std::shared_ptr<Level> create(const LevelData& data, std::shared_ptr<const SymbolLibrary> symbols,
                                         Stage* document = nullptr);
    // "" when the data and the pictures are fit to play; else what is wrong,
    // naming the symbol and the folder.
    static std::string problems(const LevelData& data, const SymbolLibrary& symbols);

    Level(const LevelData& data, std::shared_ptr<const SymbolLibrary> symbols);
    ~Level() override;

    const LevelData& data() const { return data_; }
    LevelState state() const;

    // --- operations ---
    void setupWorld();
    void setupMenu();
    void galery();
    void closeGalery();
    void startGame();
    void setupStage(int n);
    void setupStage1() { setupStage(1); }
    void setupStage2() { setupStage(2); }
    void setupStage3() { setupStage(3); }
    void setupStage4() { setupStage(4); }
    void setupStage5() { setupStage(5); }
    void setupStage6() { setupStage(6); }
    void newFrameListener(const Event& = {});
    void removeBox(int slot);  // removeBox1, removeBox2, ... are this on their own slot
    void startTryAgain();
    void startStage2();
    void tearDownStage(int n);
    void ending();
    void backToMenu();

    // --- state ---
    // A block slot of the running stage: _box<k>Body, _box<k>Sprite, _conBox<k>.
    struct BoxSlotState {
        b2Body* body = nullptr;
        std::shared_ptr<MovieClip> sprite;
        bool present = false;
    };
    // Everything of one stage: set-up makes it, the tick and the clicks change it,
    // teardown takes its pictures and bodies away and drops it. Between stages it
    // is empty (_posStage 0).
    struct StageState {
        int _posStage = 0;
        int _jumlahBox = 10;
        bool _gameRun = false;
        bool _gameOver = false;
        int _gameOverTime = kLossCounter;
        bool _goalTanda = false;
        int _goal = kRevealDelay;
        int _goalTimer = kWinTimer;

        std::vector<BoxSlotState> _box;      // _box[k - 1] is slot k
        std::array<b2Body*, 6> _headBody{};  // _head<N>Body is _headBody[N - 1]
        std::array<std::shared_ptr<MovieClip>, 6> _headSprite;
        b2Body* _floor = nullptr;
        std::shared_ptr<MovieClip> _floorSprite;

        std::shared_ptr<MovieClip> _scrImage;
        std::shared_ptr<MovieClip> _conSprite, _txLevel, _sisaBox, _bgSprite, _daunSprite;
        std::shared_ptr<TextField> _textField, _textField2;
        TextFormat _format;
        std::shared_ptr<MovieClip> _tryAgainBtn, _stage2Btn, _nextBtn, _btnReset;

        // Every picture set-up put on the display, so that teardown leaves none behind.
        std::vector<std::shared_ptr<DisplayObject>> shown;
    };
    StageState running;
    bool conBox(int k) const { return running._box.at(k - 1).present; }

    // The click cool-down runs on across stages.
    bool _klik = false;
    int _reload = kReload;
    bool _complete = false;
    bool _jumGalery = false;

    // The title menu, its gallery (with a scroll of its own) and the ending.
    std::shared_ptr<MovieClip> _introBgSprite, _startBtn, _judulSprite, _galeryBtn, _closeBtn;
    std::shared_ptr<MovieClip> _scrImage;
    std::shared_ptr<MovieClip> _ending, _menuBtn;

    PhysicsWorld* world() const { return world_.get(); }

private:
    void start();
    double originX(double x) const { return data_.originXFromCentre ? width() / 2 + x : x; }
    void lose();
    void reveal();
    void drop(std::shared_ptr<MovieClip>& picture);
    void destroyBody(b2Body*& body);
    StageState noStage() const;

    const LevelData& data_;
    std::unique_ptr<PhysicsWorld> world_;
    TickRegistration frameTick_;  // newFrameListener, while a stage runs
    bool started_ = false;
};

}  // namespace zelvo
