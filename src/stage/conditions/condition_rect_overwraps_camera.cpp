/*
 * Answers whether a rectangle overlaps the camera's visible one. The rectangle is stored relative
 * to the object, and GetRect shifts it into the world at each check, so it follows the object
 * without being recomputed. CalcRect rebuilds it from colliders; Check never does, and uses
 * whatever was stored last.
 */
#include "stage/conditions/condition_rect_overwraps_camera.hpp"

#include "engine/physics/collider_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "stage/camera/kelbot_camera_controller.hpp"
#include "util/maths/bounds_util.hpp"
#include "util/physics/rigidbody_2d_util.hpp"

namespace kelbot {

ENGINE_ENUM(ConditionRectOverwrapsCamera::RectReflesh, Manual, EveryUpdate, EveryFixedUpdate);

ENGINE_TYPE(ConditionRectOverwrapsCamera, ConditionBase) {
    type.FIELD(cameraController).FIELD(rect).FIELD(center).FIELD(collider2Ds).FIELD(rigidbody2Ds);
    type.FIELD(offset).FIELD(expand).FIELD(cameraRectReflesh);
}

bool ConditionRectOverwrapsCamera::Check() {
    // Searched for while the reference is empty, then kept. With no controller found the answer is
    // false.
    if (!cameraController) cameraController = FindComponent<KelbotCameraController>();
    return cameraController && cameraController->GetVisibleRect().Overlaps(GetRect());
}

void ConditionRectOverwrapsCamera::CalcRect() {
    Bounds box = ColliderBounds();
    if (center) box.center += center->Position();
    // Turns world bounds into a relative corner, and half of `expand` keeps the growth even on
    // both sides. Bounds from x 4 to 6, an object at 3 and an expand of 1 give a start of 0.5 and
    // a width of 3, which GetRect puts at 3.5 to 6.5.
    const Vector2 corner = box.Min() - GetTransform().Position();
    rect = {corner + offset - expand / 2, box.Size().XY() + expand};
}

Bounds ConditionRectOverwrapsCamera::ColliderBounds() {
    // With both lists empty, the loops below would hand back the infinite start value.
    if (collider2Ds.empty() && rigidbody2Ds.empty()) return {};

    Bounds box(Vector3::Zero, Vector3::One * -Math::Infinity);  // The first merge replaces it.
    for (const auto& collider : collider2Ds) {
        if (collider) box = BoundsUtil::Merge(box, collider->WorldBounds());
    }
    for (const auto& body : rigidbody2Ds) {
        // The cache is reused for each body, so the loop goes by the returned count and not by the
        // cache's size.
        const int count = body ? Rigidbody2DUtil::GetAttachedCollidersSafe(*body, cachedCollider2Ds) : 0;
        for (int i = 0; i < count; ++i) box = BoundsUtil::Merge(box, cachedCollider2Ds[i]->WorldBounds());
    }
    return box;
}

void ConditionRectOverwrapsCamera::OnFrame() {
    if (cameraRectReflesh == RectReflesh::EveryUpdate) CalcRect();
}

void ConditionRectOverwrapsCamera::OnFixedStep() {
    if (cameraRectReflesh == RectReflesh::EveryFixedUpdate) CalcRect();
}

}  // namespace kelbot
