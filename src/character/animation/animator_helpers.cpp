/*
 * Feeds an animator each frame: one component turns the offset from the eyes to a target into two
 * look parameters, the other sets the playback speed.
 */
#include "character/animation/animator_helpers.hpp"

#include "engine/animation/animator.hpp"

namespace kelbot {

ENGINE_TYPE(AnimatorEyeController, Component) {
    type.FIELD(animator).FIELD(eyeCenter).FIELD(lookAt).FIELD(sharpness).FIELD(blend).FIELD(isIdle);
}

ENGINE_TYPE(AnimatorHelper, Component) { type.FIELD(doNothing).FIELD(overrideSpeed).FIELD(speed); }

void AnimatorEyeController::OnFrame() {
    const Vector2 offset = lookAt ? (lookAt->Position() - eyeCenter->Position()).XY() : Vector2::Zero;
    // Scaling comes before the clamp. With sharpness 0.5 an offset of (1, 0) gives (0.5, 0), while
    // (4, 0) gives (2, 0) and is cut to (1, 0).
    const Vector2 gaze = Vector2::ClampLength(offset * sharpness, 1);
    animator->SetBool("Idle", isIdle);
    animator->SetFloat("LookAt", blend);
    animator->SetFloat("LookAtX", gaze.x);
    animator->SetFloat("LookAtY", gaze.y);
}

void AnimatorHelper::OnFrame() {
    if (overrideSpeed) RequireComponent<Animator>().SetSpeed(speed);
}

}  // namespace kelbot
