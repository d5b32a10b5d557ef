#pragma once

#include "engine/host/gl_renderer.hpp"
#include "engine/host/window.hpp"

union SDL_Event;

namespace engine {

class Runtime;

/// Plays a run in a window at 60 frames a second.
class WindowLoop {
public:
    WindowLoop(Window& window, Runtime& runtime);

    /// Returns when the window is closed or the game asks to quit.
    void Run();

private:
    void Handle(const SDL_Event& event);
    void MatchScreenAndWindow();
    void Show();

    Window& window;
    Runtime& runtime;
    GlRenderer renderer;
    DrawList list;
    /// What the game was last told; if the screen's size is another, the game has asked for that.
    PixelRect screenSize;
};

}  // namespace engine
