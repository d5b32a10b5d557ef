/*
 * Passes hand-made SDL events to FeedInput and checks the pointers, buttons and pause state that
 * result. FeedInput also takes the window size, which it needs to turn window coordinates into
 * screen pixels.
 */
#include "engine/host/sdl_input.hpp"

#include <SDL_events.h>

#include "engine/input/input.hpp"
#include "support/game_test.hpp"

using namespace engine;

namespace {

using HostInput = GameTest;

/// Half the screen's pixels, as on a dense display.
constexpr Vector2 kWindow{640, 360};

SDL_Event Click(Uint32 mouse, Uint8 button) {
    return {.button = {.type = SDL_MOUSEBUTTONDOWN, .which = mouse, .button = button, .x = 100, .y = 60}};
}

SDL_Event WindowEvent(Uint8 what) { return {.window = {.type = SDL_WINDOWEVENT, .event = what}}; }

TEST_F(HostInput, TheLeftMouseButtonIsOneFingerAndWorksBesideTheKeys) {
    // SDL marks mouse events it makes up from touches with this id; taking them too would count
    // one finger twice.
    FeedInput(Click(SDL_TOUCH_MOUSEID, SDL_BUTTON_LEFT), kWindow);
    FeedInput(Click(0, SDL_BUTTON_RIGHT), kWindow);
    Frames();
    EXPECT_TRUE(Input::Pointers().empty());

    FeedInput(Click(0, SDL_BUTTON_LEFT), kWindow);
    FeedInput({.key = {.type = SDL_KEYDOWN, .keysym = {.scancode = SDL_SCANCODE_D}}}, kWindow);
    Frames();
    EXPECT_TRUE(Input::PrimaryPointerDown());
    // SDL measures y from the top, the engine from the bottom: 100 * 2 = 200 and (360 - 60) * 2 =
    // 600.
    EXPECT_LT(Vector2::Distance(Input::PointerPosition(), {200, 600}), 0.01f);
    EXPECT_TRUE(Input::ButtonDown("Player1_HorizontalRight"));
}

TEST_F(HostInput, LosingFocusPausesAndWhatHappensMeanwhileIsDropped) {
    FeedInput(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST), kWindow);
    EXPECT_TRUE(Runtime::IsPaused());
    // Arrives while paused, so it must not turn up as a press after focus returns.
    FeedInput(Click(0, SDL_BUTTON_LEFT), kWindow);
    FeedInput(WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED), kWindow);
    EXPECT_FALSE(Runtime::IsPaused());
    Frames();
    EXPECT_TRUE(Input::Pointers().empty());
}

}  // namespace
