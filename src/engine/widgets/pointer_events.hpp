#pragma once

#include "engine/input/input.hpp"

namespace engine {

class Graphic;
class SceneObject;

/// A pointer as a widget hears of it: `position`, `delta` and `pressPosition` are screen pixels, y up.
using PointerEvent = Pointer;

/// A component that takes presses. The topmost graphic under a pointer is hit; the press goes to the nearest object
/// at or above it that has an enabled handler. Events come at the start of the frame, before any `OnFrame`.
///
/// A tap is enter, down, up, click, exit. A press that is taken away (by a scroll view or a pause) is exit, then up.
class IPointerHandler {
public:
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Goes to whatever took the press, wherever the pointer is by then.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// The pointer was lifted over the widget that took the press.
    virtual void OnPointerClick(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}

protected:
    ~IPointerHandler() = default;
};

/// A component that follows a pointer pressed at or below its object, wherever it goes. When another object took the
/// press, the drag begins only after a clear move, and takes the press away.
class IDragHandler {
public:
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    /// Comes after `OnPointerUp` on every release, even when the pointer never moved.
    virtual void OnEndDrag(const PointerEvent&) {}

protected:
    ~IDragHandler() = default;
};

/// A component that takes the mouse wheel.
class IWheelHandler {
public:
    virtual void OnWheel(float notches) = 0;

protected:
    ~IWheelHandler() = default;
};

namespace PointerEvents {

/// The topmost graphic that would take a press at that point of the screen, or null.
Graphic* HitTest(Vector2 screenPoint);
/// The object whose `IPointerHandler` would hear of a press there, or null.
SceneObject* HandlerAt(Vector2 screenPoint);

/// Whether keys may move between widgets. It is only stored: widgets are worked by pointers alone.
bool SendsNavigationEvents();
void SetSendsNavigationEvents(bool send);

}  // namespace PointerEvents

}  // namespace engine
