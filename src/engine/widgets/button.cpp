/*
 * Raises `onClick` for a click while interactable, and shrinks the face while pressed.
 */
#include "engine/widgets/button.hpp"

#include "engine/widgets/image.hpp"

namespace engine {

ENGINE_TYPE(Button, Control) { type.FIELD(image).FIELD(face).FIELD(pressedScale).FIELD(onClick); }

void Button::OnValidate() {
    if (!image) image = GetComponent<Image>();
}

void Button::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) onClick();
}

void Button::ShowPressed(bool pressed) {
    // Repeated calls must stop here: a second press would save the shrunken scale, 0.93 for 1, as
    // the resting one.
    if (!face || pressed == restingScale.has_value()) return;
    if (pressed) {
        restingScale = face->LocalScale();
        face->SetLocalScale(*restingScale * pressedScale);
    } else {
        face->SetLocalScale(*restingScale);
        restingScale.reset();
    }
}

}  // namespace engine
