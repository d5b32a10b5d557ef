#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.hpp"
#include "engine/input/key.hpp"

namespace engine {

/// A finger on the screen, or the mouse while its button is down. Positions are pixels from the bottom left.
struct Pointer {
    static constexpr int kMouse = -1;

    int id = 0;
    Vector2 position;
    Vector2 pressPosition;
    /// How far it moved in this frame.
    Vector2 delta;
    bool wentDown = false;
    /// It is listed for the last time.
    bool wentUp = false;
    /// It went up because the application lost it, not because the player let go.
    bool cancelled = false;
    /// Something above the widgets has taken it.
    bool claimed = false;
};

/// "Settings/Input": the keys behind each named button.
class InputSettings : public DataAsset {
public:
    static void Describe(Type<InputSettings>& type);

    std::map<std::string, std::vector<Key>, std::less<>> buttons;
};

/// What the player is doing, as it stood at the start of the frame. "Down" and "up" mean "in this frame".
namespace Input {

bool KeyHeld(Key key);
bool KeyDown(Key key);
inline bool BackKeyDown() { return KeyDown(Key::Escape); }

/// A named button is held while any of its keys is. An unknown name is never held.
bool ButtonHeld(std::string_view name);
bool ButtonDown(std::string_view name);
bool ButtonUp(std::string_view name);

/// In the order they went down.
std::span<const Pointer> Pointers();
/// The oldest pointer, or null.
const Pointer* PrimaryPointer();
bool PrimaryPointerDown();
/// Where the primary pointer is; with none, where it or the mouse was last.
Vector2 PointerPosition();
/// Keeps a pointer from the widgets.
void ClaimPointer(int id);

/// Notches turned in this frame; positive is away from the player.
float Wheel();
/// What was typed in this frame, in UTF-8.
const std::string& TypedText();

}  // namespace Input

/// How the host and the tests report raw input. It takes effect at the start of the next frame. A key or pointer
/// changes state at most once a frame and the rest waits, so that even the quickest tap is seen.
namespace InputFeed {

void PressKey(Key key);
void ReleaseKey(Key key);
void PressPointer(int id, Vector2 position);
/// Moving the mouse with its button up only sets where the wheel acts.
void MovePointer(int id, Vector2 position);
void ReleasePointer(int id, Vector2 position);
void TurnWheel(float notches);
void TypeText(std::string_view text);
/// Lets go of every key and cancels every pointer. Pausing the application does this.
void ReleaseAll();

}  // namespace InputFeed

}  // namespace engine
