/*
 * Turns SDL events into calls on `InputFeed` and `Runtime`. `FeedInput` handles window events
 * first, even while paused, because a window event is what lifts the pause; other events are
 * dropped until then. Mouse and finger positions are both brought to shares of the window, which
 * `OnScreen` flips to count from the bottom and scales to the screen size.
 */
#include "engine/host/sdl_input.hpp"

#include <SDL.h>

#include <optional>

#include "engine/input/input.hpp"
#include "engine/scene/runtime.hpp"

namespace engine {
namespace {

std::optional<Key> KeyAt(SDL_Scancode code) {
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) {
        // Relies on `Key` listing its letters in order without gaps: D lies 3 past A in both
        // enums. Scancodes name places on the keyboard, so on an AZERTY layout the key marked Q
        // gives `Key::A`.
        return static_cast<Key>(static_cast<int>(Key::A) + (code - SDL_SCANCODE_A));
    }
    switch (code) {
        case SDL_SCANCODE_LEFT: return Key::Left;
        case SDL_SCANCODE_RIGHT: return Key::Right;
        case SDL_SCANCODE_UP: return Key::Up;
        case SDL_SCANCODE_DOWN: return Key::Down;
        case SDL_SCANCODE_HOME: return Key::Home;
        case SDL_SCANCODE_END: return Key::End;
        case SDL_SCANCODE_SPACE: return Key::Space;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER: return Key::Enter;
        case SDL_SCANCODE_TAB: return Key::Tab;
        case SDL_SCANCODE_BACKSPACE: return Key::Backspace;
        case SDL_SCANCODE_DELETE: return Key::Delete;
        case SDL_SCANCODE_LSHIFT:
        case SDL_SCANCODE_RSHIFT: return Key::Shift;
        case SDL_SCANCODE_LCTRL:
        case SDL_SCANCODE_RCTRL: return Key::Control;
        // Android's back button arrives as AC_BACK and acts as Escape.
        case SDL_SCANCODE_ESCAPE:
        case SDL_SCANCODE_AC_BACK: return Key::Escape;
        default: return std::nullopt;
    }
}

/// From shares of the window, counted from its top left.
Vector2 OnScreen(Vector2 share) { return Vector2(share.x, 1 - share.y) * Screen::Size(); }

void FeedKey(const SDL_KeyboardEvent& event) {
    const std::optional<Key> key = KeyAt(event.keysym.scancode);
    // A held key makes SDL send repeated presses; only the first is passed on.
    if (!key || event.repeat) return;
    (event.type == SDL_KEYDOWN ? InputFeed::PressKey : InputFeed::ReleaseKey)(*key);
}

// SDL reports a finger as a mouse too; those copies are dropped.
void FeedMouseButton(const SDL_MouseButtonEvent& event, Vector2 windowSize) {
    if (event.which == SDL_TOUCH_MOUSEID || event.button != SDL_BUTTON_LEFT) return;
    // In an 800 by 600 window, a click at (200, 150) is the share (0.25, 0.25), which becomes a
    // quarter of the screen's width and three quarters of its height.
    const Vector2 position = OnScreen(Vector2(event.x, event.y) / windowSize);
    (event.type == SDL_MOUSEBUTTONDOWN ? InputFeed::PressPointer : InputFeed::ReleasePointer)(Pointer::kMouse,
                                                                                              position);
}

void FeedMouseMotion(const SDL_MouseMotionEvent& event, Vector2 windowSize) {
    if (event.which == SDL_TOUCH_MOUSEID) return;
    InputFeed::MovePointer(Pointer::kMouse, OnScreen(Vector2(event.x, event.y) / windowSize));
}

void FeedFinger(const SDL_TouchFingerEvent& event) {
    // A touch pad moves the mouse; its fingers are not on the picture.
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    // SDL's finger ids have 64 bits; the mask keeps the low 31, so the id fits an int and is never
    // negative.
    const int id = static_cast<int>(event.fingerId & INT32_MAX);
    // SDL already gives touches as shares from 0 to 1, so the window size is not needed.
    const Vector2 position = OnScreen({event.x, event.y});
    switch (event.type) {
        case SDL_FINGERDOWN: return InputFeed::PressPointer(id, position);
        case SDL_FINGERUP: return InputFeed::ReleasePointer(id, position);
        default: return InputFeed::MovePointer(id, position);
    }
}

void FeedWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED: return Runtime::SetPaused(true);
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED: return Runtime::SetPaused(false);
        default: return;
    }
}

}  // namespace

void FeedInput(const SDL_Event& event, Vector2 windowSize) {
    if (event.type == SDL_WINDOWEVENT) return FeedWindow(event.window);
    if (Runtime::IsPaused()) return;
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: return FeedKey(event.key);
        // Typed text comes apart from key presses, after the keyboard layout has been applied.
        case SDL_TEXTINPUT: return InputFeed::TypeText(event.text.text);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return FeedMouseButton(event.button, windowSize);
        case SDL_MOUSEMOTION: return FeedMouseMotion(event.motion, windowSize);
        case SDL_MOUSEWHEEL: return InputFeed::TurnWheel(event.wheel.preciseY);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return FeedFinger(event.tfinger);
        default: return;
    }
}

}  // namespace engine
