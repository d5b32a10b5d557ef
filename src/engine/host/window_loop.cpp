#include "engine/host/window_loop.hpp"

#include <SDL.h>

#include <chrono>
#include <thread>

#include "engine/host/sdl_input.hpp"
#include "engine/render/debug_lines.hpp"
#include "engine/render/render_scene.hpp"
#include "engine/scene/runtime.hpp"

namespace engine {
namespace {

/// How often a paused window looks whether it should go on.
constexpr int kPausedWaitMilliseconds = 250;

/// Keeps frames to their schedule whatever the display's own rate. A frame that is on time, or can catch up, lasts
/// exactly one period, so that the clock's jitter never shows as motion.
class Pacer {
public:
    /// Waits until the next frame is due, and gives its length in seconds.
    double Wait() {
        const Time last = due;
        due += kPeriod;
        const Time now = Clock::now();
        if (now > due + kPeriod) {
            due = now;
            return (due - last).count();
        }
        std::this_thread::sleep_until(due);
        return kPeriod.count();
    }

private:
    using Clock = std::chrono::steady_clock;
    using Seconds = std::chrono::duration<double>;
    using Time = std::chrono::time_point<Clock, Seconds>;

    static constexpr Seconds kPeriod{Runtime::FrameSeconds};

    Time due = Clock::now();
};

}  // namespace

WindowLoop::WindowLoop(Window& window, Runtime& runtime)
    : window(window), runtime(runtime), screenSize{0, 0, Screen::Width(), Screen::Height()} {
    MatchScreenAndWindow();
}

void WindowLoop::Run() {
    Pacer pacer;
    while (!Runtime::QuitRequested()) {
        if (Runtime::IsPaused()) {
            SDL_WaitEventTimeout(nullptr, kPausedWaitMilliseconds);
            pacer = {};
        }
        const double seconds = pacer.Wait();
        for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
        MatchScreenAndWindow();
        runtime.Frame(seconds);
        MatchScreenAndWindow();
        Show();
    }
}

void WindowLoop::Handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT) Runtime::RequestQuit();
    if (event.type == SDL_KEYDOWN && !event.key.repeat) {
        if (event.key.keysym.sym == SDLK_F11) window.ToggleFullScreen();
        if (event.key.keysym.sym == SDLK_F3) DebugLines::SetShown(!DebugLines::Shown());
    }
    const PixelRect size = window.Size();
    FeedInput(event, Vector2(size.width, size.height));
}

void WindowLoop::MatchScreenAndWindow() {
    if (Screen::Width() != screenSize.width || Screen::Height() != screenSize.height) {
        window.Resize(Screen::Width(), Screen::Height());
    }
    const PixelRect drawable = window.DrawableSize();
    if (drawable.width > 0 && drawable.height > 0) screenSize = drawable;
    Screen::SetSize(screenSize.width, screenSize.height);
}

void WindowLoop::Show() {
    RenderScene::Current().Draw(list);
    renderer.Draw(list, 0);
    window.Present();
}

}  // namespace engine
