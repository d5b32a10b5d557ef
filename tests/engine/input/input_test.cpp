/*
 * Queues key and pointer events in InputFeed, runs frames and compares what Input reports with a
 * string of one letter per frame. Tracing moves the game on, so two traces in a row look at
 * different frames, and events must be fed before the trace that should show them.
 */
#include "engine/input/input.hpp"

#include "support/game_test.hpp"

using namespace engine;

namespace {

class InputTest : public GameTest {
protected:
    /// One letter a frame: down, held, up or nothing.
    std::string Trace(int frames, FunctionRef<char()> letter) {
        std::string trace;
        for (int i = 0; i < frames; ++i) {
            Frames();
            trace += letter();
        }
        return trace;
    }

    std::string TraceButton(int frames, const char* name = "Player1_Jump") {
        return Trace(frames, [&] {
            // The first match wins: the frame of a press reads d even if the button also counts as
            // held.
            return Input::ButtonDown(name) ? 'd' : Input::ButtonHeld(name) ? 'h' : Input::ButtonUp(name) ? 'u' : '.';
        });
    }

    std::string TracePointer(int frames) {
        return Trace(frames, [] {
            const Pointer* pointer = Input::PrimaryPointer();
            // A cancelled pointer reads c whatever its other flags say, so a cancel cannot pass
            // for a normal release.
            return !pointer ? '.' : pointer->cancelled ? 'c' : pointer->wentDown ? 'd' : pointer->wentUp ? 'u' : 'h';
        });
    }
};

TEST_F(InputTest, TapsWithinOneFrameAreSpreadOverTheNextFrames) {
    for (int tap = 0; tap < 2; ++tap) {
        InputFeed::PressKey(Key::Space);
        InputFeed::ReleaseKey(Key::Space);
    }
    // Four events queued in one frame come out one per frame, so neither tap is lost or merged;
    // the fifth frame is idle.
    EXPECT_EQ(TraceButton(5), "dudu.");

    for (int tap = 0; tap < 2; ++tap) {
        InputFeed::PressPointer(Pointer::kMouse, {10, 20});
        InputFeed::ReleasePointer(Pointer::kMouse, {30, 20});
    }
    EXPECT_EQ(TracePointer(5), "dudu.");
    // The last release position stays readable after the pointer is gone.
    EXPECT_EQ(Input::PointerPosition(), Vector2(30, 20));
}

TEST_F(InputTest, AButtonIsHeldWhileAnyOfItsKeysIs) {
    InputFeed::PressKey(Key::Space);
    EXPECT_EQ(TraceButton(2), "dh");
    InputFeed::PressKey(Key::W);
    InputFeed::ReleaseKey(Key::Space);
    // W took over before Space was let go, so there is neither a second d nor a u.
    EXPECT_EQ(TraceButton(1), "h");
    EXPECT_EQ(TraceButton(1, "Nobody_Jump"), ".");
    InputFeed::ReleaseKey(Key::W);
    EXPECT_EQ(TraceButton(2), "u.");
}

TEST_F(InputTest, APauseLetsGoOfEverything) {
    InputFeed::PressKey(Key::Space);
    InputFeed::PressPointer(3, {10, 20});
    Frames();
    Runtime::SetPaused(true);
    Runtime::SetPaused(false);
    EXPECT_EQ(TracePointer(1), "c");
    EXPECT_TRUE(Input::ButtonUp("Player1_Jump"));

    // The pause already ended this finger, so its late release must not show as a second end.
    InputFeed::ReleasePointer(3, {10, 20});
    EXPECT_EQ(TracePointer(2), "..");
}

}  // namespace
