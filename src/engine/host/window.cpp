#include "engine/host/window.hpp"

#include <SDL.h>
#include <malloc.h>

#include <string_view>

#include "engine/base/errors.hpp"

namespace engine {
namespace {

constexpr int kSmallestWidth = 320;
constexpr int kSmallestHeight = 180;
constexpr int kLargestHeapBlock = 128 << 10;

/// With no display SDL falls back on a driver that shows nothing, and the game would run unseen.
bool FellBackToNoDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER");
}

}  // namespace

Window::Window(Kind kind, const std::string& title, int width, int height) {
    const bool shown = kind == Kind::Shown;
    // The software renderer keeps pictures in memory of its own. Mapped one by one, a picture that is let go leaves
    // the process at once, where in the heap it would often stay, free but resident.
    if (shown) mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock);
    if (!shown) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else if (!SDL_getenv("XDG_RUNTIME_DIR")) {
        // Wayland cannot work then, and trying it prints a complaint of its own.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm,dummy");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail(std::string("cannot open the display: ") + SDL_GetError());
    if (shown && FellBackToNoDisplay()) Fail("cannot open the display: none was found");

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    const Uint32 flags = shown ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : SDL_WINDOW_HIDDEN;
    window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                              flags | SDL_WINDOW_OPENGL);
    if (window) context = SDL_GL_CreateContext(window);
    if (!context) Fail(std::string("OpenGL ES 3.0 is not available: ") + SDL_GetError());
    if (shown) {
        SDL_SetWindowMinimumSize(window, kSmallestWidth, kSmallestHeight);
        SDL_GL_SetSwapInterval(1);
    }
}

Window::~Window() { Close(); }

PixelRect Window::DrawableSize() const {
    PixelRect size;
    SDL_GL_GetDrawableSize(window, &size.width, &size.height);
    return size;
}

PixelRect Window::Size() const {
    PixelRect size;
    SDL_GetWindowSize(window, &size.width, &size.height);
    return size;
}

void Window::Resize(int width, int height) {
    SDL_SetWindowFullscreen(window, 0);
    SDL_SetWindowSize(window, width, height);
}

void Window::ToggleFullScreen() {
    const bool isFullScreen = SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN;
    SDL_SetWindowFullscreen(window, isFullScreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void Window::Present() { SDL_GL_SwapWindow(window); }

void Window::Close() {
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::Fail(const std::string& what) {
    Close();
    throw Error(what);
}

}  // namespace engine
