#pragma once

#include <string>

#include "engine/render/bitmap.hpp"

struct SDL_Window;

namespace engine {

/// A window with an OpenGL ES 3.0 context, which is current while the window exists.
class Window {
public:
    enum class Kind {
        Shown,
        Offscreen,  ///< Only for its context: needs no display.
    };

    /// Throws, with one line for the player, when there is no display or no GL.
    Window(Kind kind, const std::string& title, int width, int height);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// In pixels, which on a dense display is more than `Size`.
    PixelRect DrawableSize() const;
    /// In the units of pointer events.
    PixelRect Size() const;
    void Resize(int width, int height);
    void ToggleFullScreen();
    void Present();

private:
    void Close();
    [[noreturn]] void Fail(const std::string& what);

    SDL_Window* window = nullptr;
    void* context = nullptr;
};

}  // namespace engine
