// The game's window (fixed size, system frame, drawn by the processor) and
// the loop that turns real mouse events into pointer events and runs 30 ticks a second.
#pragma once

#include <SDL.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/present/Waiting.h"
#include "platform/scene/Stage.h"

namespace zelvo {

class Renderer;

class Window {
public:
    struct Opened {
        std::unique_ptr<Window> window;  // null when it could not be opened
        std::string error;               // why not
    };
    // A window cannot be opened without a display (unless SDL_VIDEODRIVER asks for
    // SDL's dummy or offscreen driver), or without a font to draw the texts of
    // fontFamily with, the family itself or a look-alike. The font is looked for on
    // a thread of its own, so that a request to end is answered while fontconfig
    // scans font folders; a lookup that takes longer than kFontLookupSeconds finds no font.
    static Opened open(const std::string& title, int width, int height, const std::string& fontFamily);
    ~Window();

    // Runs until the stage asks to end or the window is closed; returns the exit code.
    // A click, or work the stage's completion queue receives, is answered and shown
    // at once; the ticks keep their own time. firstFrameShown is called once, right
    // after the first frame is presented.
    int run(Stage& stage, const std::function<void()>& firstFrameShown = {});
    // Shows a message over whatever the stage holds until the player closes the
    // window, clicks or presses a key, or until seconds have passed.
    void showMessageAndWait(Stage& stage, const std::string& message, double seconds);
    void drawOnce(Stage& stage);
    // Whether pictures were still being made when the game was asked to end (a picture
    // may take librsvg as long as it likes): they are left to it, so the stage they
    // belong to must not be destroyed. End the process without it.
    bool leftWorkBehind() const;

private:
    Window() = default;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdlRenderer_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
};

inline constexpr double kFontLookupSeconds = 30;  // far above a cold scan of a desktop's fonts

// Adds a centred, wrapped message text on top of the stage and returns it.
std::shared_ptr<DisplayObject> addMessage(Stage& stage, const std::string& message);

}  // namespace zelvo
