#pragma once

#include "engine/scene/component.hpp"
#include "engine/widgets/layout_controller.hpp"
#include "engine/widgets/pointer_events.hpp"

namespace engine {

class RectTransform;
class Scrollbar;

/// Moves a tall rectangle up and down inside its parent, by drag, flick, wheel or bar. It runs on unscaled time.
class ScrollView : public Component,
                   public IPointerHandler,
                   public IDragHandler,
                   public IWheelHandler,
                   public ILayoutController {
public:
    static void Describe(Type<ScrollView>& type);

    /// Its parent is the window, and usually has a `RectMask`.
    Ref<RectTransform> content;
    /// Optional. Its value follows the view and the view follows it; it is hidden while everything fits.
    Ref<Scrollbar> bar;

    /// How much of the content is above the window.
    float Offset() const { return offset; }
    void SetOffset(float newOffset);
    float MaxOffset() const;

    void OnPointerDown(const PointerEvent&) override { speed = 0; }
    void OnBeginDrag(const PointerEvent&) override { held = true; }
    void OnDrag(const PointerEvent& pointer) override;
    void OnEndDrag(const PointerEvent&) override { held = false; }
    void OnWheel(float notches) override;
    void Arrange() override;

private:
    void OnFrame() override;
    void OnDisable() override;

    const SceneObject& Window() const;
    bool HasContent() const;
    void ShowOnBar();

    float offset = 0;
    float draggedThisFrame = 0;
    float speed = 0;
    bool held = false;
    /// What the bar was last told. Any other value is the player's or the game's wish.
    float barValue = 1;
};

}  // namespace engine
