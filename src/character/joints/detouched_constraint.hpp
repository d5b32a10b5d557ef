#pragma once

#include "util/prelude.hpp"

namespace engine {
class Rigidbody2D;
}  // namespace engine

namespace kelbot {

/// Follows an anchor at a fixed offset without having to be its child.
class DetouchedConstraint : public Component {
public:
    static void Describe(Type<DetouchedConstraint>& type);

    void HandleConstraint();

    bool autoDetouchOnStart = false;
    /// Takes the offset and the rotation from the pose that it is authored in.
    bool autoAnchor = true;
    /// The parent, when left out.
    Ref<Transform> anchorTarget;
    Vector3 anchorOffset;
    Quaternion anchorRotation;
    /// When set, the body travels there instead of the transform being put there.
    Ref<Rigidbody2D> selfRigidbody;
    bool applyOnFixedUpdate = true;
    bool applyOnUpdate = false;
    bool applyOnLateUpdate = false;

private:
    void OnValidate() override;
    void OnStart() override;
    void OnFixedStep() override { FollowIf(applyOnFixedUpdate); }
    void OnFrame() override { FollowIf(applyOnUpdate); }
    void OnAfterFrame() override { FollowIf(applyOnLateUpdate); }
    void FollowIf(bool wanted);
};

}  // namespace kelbot
