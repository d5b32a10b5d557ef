/*
 * Records an object's pose relative to an anchor while editing, and reapplies it in play in
 * whichever update phases are switched on. `OnValidate` stores the offset and rotation, and
 * `HandleConstraint` computes the inverse of that step.
 */
#include "character/joints/detouched_constraint.hpp"

#include "engine/physics/rigidbody_2d.hpp"

namespace kelbot {

ENGINE_TYPE(DetouchedConstraint, Component) {
    type.FIELD(autoDetouchOnStart).FIELD(autoAnchor).FIELD(anchorTarget).FIELD(anchorOffset).FIELD(anchorRotation);
    type.FIELD(selfRigidbody).FIELD(applyOnFixedUpdate).FIELD(applyOnUpdate).FIELD(applyOnLateUpdate);
    type.OPERATION(HandleConstraint);
}

void DetouchedConstraint::OnValidate() {
    if (!selfRigidbody || &selfRigidbody->GetObject() != &GetObject()) selfRigidbody = GetComponent<Rigidbody2D>();
    if (!anchorTarget) anchorTarget = GetTransform().Parent();
    // In play the stored offset has to stay as authored, or the object would accept any drift as
    // its new pose.
    if (Runtime::IsPlaying() || !autoAnchor || !anchorTarget) return;
    anchorOffset = anchorTarget->InverseTransformPoint(GetTransform().Position());
    anchorRotation = GetTransform().Rotation() * anchorTarget->Rotation().Inverse();
}

void DetouchedConstraint::OnStart() {
    // Afterwards there is no parent to fall back on, so `anchorTarget` has to be set before this.
    if (autoDetouchOnStart) GetTransform().SetParent(nullptr);
}

void DetouchedConstraint::FollowIf(bool wanted) {
    if (wanted) HandleConstraint();
}

void DetouchedConstraint::HandleConstraint() {
    if (!anchorTarget) anchorTarget = GetTransform().Parent();
    if (!anchorTarget) return;

    const Vector3 position = anchorTarget->TransformPoint(anchorOffset);
    // An object at 50 degrees on an anchor at 20 stores 30; when the anchor turns to 90, this
    // gives 120.
    const Quaternion rotation = anchorRotation * anchorTarget->Rotation();
    if (selfRigidbody) {
        selfRigidbody->MovePosition(position);
        selfRigidbody->MoveRotation(rotation.EulerAngles().z);
    } else {
        GetTransform().SetPositionAndRotation(position, rotation);
    }
}

}  // namespace kelbot
