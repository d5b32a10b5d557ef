/*
 * Drives rotations from the frame hooks: one component overwrites world angles with fixed ones,
 * the other turns a transform about its local z axis by a bounded step.
 */
#include "util/components/rotation_helpers.hpp"

namespace kelbot {
namespace {

float AngleOf(Vector2 v) { return std::atan2(v.y, v.x) * Math::Rad2Deg; }

}  // namespace

ENGINE_TYPE(RotationConstraintWorld, Component) {
    type.FIELD(activeInUpdate).FIELD(activeInFixedUpdate).FIELD(activeInLateUpdate).FIELD(worldEulerAngles);
}

void RotationConstraintWorld::ApplyIf(bool active) {
    if (active) GetTransform().SetEulerAngles(worldEulerAngles);
}

ENGINE_TYPE(LookAt2D, Component) {
    type.FIELD(lookAt).FIELD(rotator).FIELD(forward).FIELD(rotateSpeed);
    type.READABLE(invPos).READABLE(angleOffset2).READABLE(deltaTime);
}

void LookAt2D::OnFrame() {
    if (!lookAt || !rotator) return;
    invPos = rotator->InverseTransformPoint(lookAt->Position());
    angleOffset2 = AngleOf(forward);
    deltaTime = Time::Delta();

    const float maxTurn = rotateSpeed * deltaTime;
    Vector3 angles = rotator->LocalEulerAngles();
    // `invPos` is in the rotator's own space, so its angle less that of `forward` is the turn
    // still left. At 90 degrees a second, a 0.02 s frame turns at most 1.8.
    angles.z += Math::Clamp(AngleOf(invPos) - angleOffset2, -maxTurn, maxTurn);
    rotator->SetLocalEulerAngles(angles);
}

}  // namespace kelbot
