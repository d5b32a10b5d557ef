#pragma once

#include "stage/conditions/condition_base.hpp"

namespace engine {
class Rigidbody2D;
}

namespace kelbot {

class KelbotCameraController;

/// Holds while its rectangle overlaps what the stage camera shows.
class ConditionRectOverwrapsCamera : public ConditionBase {
public:
    /// When `rect` is recomputed from the colliders.
    enum class RectReflesh { Manual, EveryUpdate, EveryFixedUpdate };

    static void Describe(Type<ConditionRectOverwrapsCamera>& type);

    bool Check() override;
    /// In the world.
    Rect GetRect() const { return {rect.Min() + GetTransform().Position().XY(), rect.Size()}; }
    void CalcRect();
    void _Editor_SetCenterSelf() { center = &GetTransform(); }

    Ref<KelbotCameraController> cameraController;
    /// Relative to the object's position.
    Rect rect{-1, -1, 2, 2};
    /// Added to the colliders' bounds, which are in the world already: set one or the other.
    Ref<Transform> center;
    std::vector<Ref<Collider2D>> collider2Ds;
    std::vector<Ref<Rigidbody2D>> rigidbody2Ds;
    Vector2 offset;
    Vector2 expand;
    RectReflesh cameraRectReflesh = RectReflesh::Manual;

private:
    void OnFrame() override;
    void OnFixedStep() override;
    Bounds ColliderBounds();

    std::vector<Ref<Collider2D>> cachedCollider2Ds;
};

}  // namespace kelbot
