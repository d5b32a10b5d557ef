/*
 * Drives the animators of a fan, a rail platform and a weight switch from game state. The rail
 * platform gathers wind contacts in `touchingWind` from its trigger callbacks, and the fixed step
 * turns them into an animator bool. The weight switch is followed through its own event between
 * enabling and disabling.
 */
#include "stage/gimmicks/presentations.hpp"

#include "engine/animation/animator.hpp"
#include "engine/physics/collider_2d.hpp"
#include "stage/gimmicks/forces/weight_switch.hpp"
#include "stage/gimmicks/platforms/rail_platform.hpp"
#include "util/layers/layer_masks.hpp"

namespace kelbot {

ENGINE_TYPE(StageGimmickFan, Component) {
    type.FIELD(animator).FIELD(_defaultIsBroken).OPERATION(SetBroken).OPERATION(ApplyDefault);
}

bool StageGimmickFan::IsAnimatorReady() const {
    return animator && animator->IsActiveAndEnabled() && animator->IsInitialized();
}

void StageGimmickFan::SetBroken(bool isBroken) {
    // A call made before the animator is ready is dropped, not stored for later.
    if (IsAnimatorReady()) animator->Play(isBroken ? BrokenAnimationName : LoopAnimationName);
}

ENGINE_TYPE(StageGimmickRailPlatform, Component) {
    type.FIELD(railPlatform).FIELD(animator).FIELD(animatorGearSpeedScale).FIELD(animatorGearProgress);
    type.FIELD(autoDoor).FIELD(touchingWind);
}

void StageGimmickRailPlatform::OnFrame() {
    // Moves on even while the animator is inactive, so the gear resumes at the right place. The
    // wrap keeps it within one pass: 0.95 + 0.1 gives 0.05.
    animatorGearProgress = Math::Repeat(animatorGearProgress + railPlatform->speed * animatorGearSpeedScale, 1);
    if (!animator->IsActiveAndEnabled()) return;
    animator->Play("move", BASE_LAYER_INDEX, animatorGearProgress);
    if (autoDoor) animator->SetBool("DoorOpen", railPlatform->IsAtEdge());
}

// Reading clears the flag, so the swing lasts only while contacts keep raising it between steps.
void StageGimmickRailPlatform::OnFixedStep() { animator->SetBool("SwingLoop", std::exchange(touchingWind, false)); }

void StageGimmickRailPlatform::FeelWind(const Collider2D& other) {
    if (other.IsTouchingLayers(LayerMasks::Wind())) touchingWind = true;
}

void StageGimmickRailPlatform::OnCollisionEnter(const Collision2D& collision) {
    // The limit itself does not count: a velocity of (3, 4) has length 5 and is ignored.
    if (collision.relativeVelocity.Length() <= COLLISION_MAGNITUDE) return;
    animator->SetTrigger("SwingOnce");
    animator->SetBool("SwingRight", collision.relativeVelocity.x > 0);
}

ENGINE_TYPE(StageGimmickWeightSwitch, Component) { type.FIELD(weightSwitch).FIELD(animator); }

void StageGimmickWeightSwitch::OnEnable() {
    if (weightSwitch) weightSwitch->onTriggerSignal.Add(this, &StageGimmickWeightSwitch::Show);
}

void StageGimmickWeightSwitch::OnDisable() {
    if (weightSwitch) weightSwitch->onTriggerSignal.RemoveAll(this);
}

void StageGimmickWeightSwitch::Show(Signal signal) { animator->SetBool("State", SignalUtil::IsActive(signal)); }

}  // namespace kelbot
