/*
 * Copies a local pose between a transform and its stored form. Saving and loading cover the same
 * three values and leave the sprite to the caller.
 */
#include "ui/kit/design_controller.hpp"

namespace kelbot {

ENGINE_TYPE(PosedSprite) { type.FIELD(sprite).FIELD(localPosition).FIELD(localEulerAngles).FIELD(localScale); }

void PosedSprite::LoadPoseTo(Transform& transform) const {
    transform.SetLocalPosition(localPosition);
    transform.SetLocalEulerAngles(localEulerAngles);
    transform.SetLocalScale(localScale);
}

void PosedSprite::SavePoseOf(const Transform& transform) {
    localPosition = transform.LocalPosition();
    localEulerAngles = transform.LocalEulerAngles();
    localScale = transform.LocalScale();
}

}  // namespace kelbot
