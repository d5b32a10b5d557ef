#pragma once

#include "util/prelude.hpp"

namespace kelbot {

/// Keeps its object at a fixed orientation in the world, whatever the parent does.
class RotationConstraintWorld : public Component {
public:
    static void Describe(Type<RotationConstraintWorld>& type);

    bool activeInUpdate = true;
    bool activeInFixedUpdate = true;
    bool activeInLateUpdate = true;
    Vector3 worldEulerAngles;

private:
    void OnFrame() override { ApplyIf(activeInUpdate); }
    void OnFixedStep() override { ApplyIf(activeInFixedUpdate); }
    void OnAfterFrame() override { ApplyIf(activeInLateUpdate); }
    void ApplyIf(bool active);
};

/// Turns `rotator` at a limited speed until its `forward` points at `lookAt`.
class LookAt2D : public Component {
public:
    static void Describe(Type<LookAt2D>& type);

    Ref<Transform> lookAt;
    Ref<Transform> rotator;
    Vector2 forward = Vector2::Right;
    /// Degrees a second.
    float rotateSpeed = 90;

    // What the last frame worked with.
    Vector3 invPos;
    float angleOffset2 = 0;
    float deltaTime = 0;

private:
    void OnFrame() override;
};

}  // namespace kelbot
