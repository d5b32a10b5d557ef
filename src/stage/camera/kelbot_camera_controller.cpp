/*
 * Drives one camera from a stack of layers. A frame advances the manager and then the layers;
 * afterwards the level limits are refreshed, the layers are evaluated, and their results are
 * blended in order onto the camera's present position and size. The visible rectangle and the
 * padded one around it are worked out separately, on request.
 */
#include "stage/camera/kelbot_camera_controller.hpp"

#include "character/level/level_manager.hpp"
#include "engine/render/camera.hpp"
#include "stage/camera/kelbot_camera_controller_state_machine.hpp"

namespace kelbot {

ENGINE_TYPE(KelbotCameraController, Component) {
    type.FIELD(targetCamera).FIELD(manager).FIELD(layers).FIELD(dustAwakeRectPadding);
}

// Null when there is no controller, and also when there are several, since none of them is then
// the obvious one.
KelbotCameraController* KelbotCameraController::Instance() {
    return Instances->size() == 1 ? Instances->front().Get() : nullptr;
}

Rect KelbotCameraController::GetVisibleRect() {
    RefreshRects();
    return visibleRect;
}

Rect KelbotCameraController::GetDustAwakeRect() {
    RefreshRects();
    return dustAwakeRect;
}

void KelbotCameraController::RefreshRects() {
    // Both rectangles share this time stamp, so within one fixed step callers get the same values
    // even if the camera moves. Without a camera the old ones stay.
    if (lastVisibleRectUpdated == Time::Fixed() || !targetCamera) return;
    lastVisibleRectUpdated = Time::Fixed();
    const Vector2 center = targetCamera->GetTransform().Position();
    visibleRect = Rect::FromCenter(center, targetCamera->ViewSize());
    // The padding applies to both sides: a view 20 wide with a padding of 3 gives 26.
    dustAwakeRect = Rect::FromCenter(center, visibleRect.Size() + Vector2::One * (2 * dustAwakeRectPadding));
}

void KelbotCameraController::OnStart() {
    targetCamera->cullingMask = targetCamera->cullingMask & ~LayerMask::Of(Layers::Index("UI"));
    for (const auto& layer : layers) layer->OnStart(*this);
}

void KelbotCameraController::OnFrame() {
    manager->OnUpdate();
    for (const auto& layer : layers) layer->OnUpdate();
}

void KelbotCameraController::OnAfterFrame() {
    // Comes first so that the layers are evaluated with this frame's limits.
    RefreshLimits();
    manager->OnLateUpdate();
    for (const auto& layer : layers) layer->OnLateUpdate();

    Transform& transform = targetCamera->GetTransform();
    // Blending starts from the camera's own values, so it stays where it is if no layer has an
    // opinion, and both results hold a value.
    result = {Blend(transform.Position().XY(), &CameraControllerBehaviourResult::position),
              Blend(targetCamera->orthographicSize, &CameraControllerBehaviourResult::orthographicSize)};
    transform.SetPosition({result.position.Value, transform.Position().z});
    targetCamera->orthographicSize = result.orthographicSize.Value;
}

void KelbotCameraController::RefreshLimits() {
    if (LevelManager::HasInstance()) _levelBounds = LevelManager::Instance()->LevelBounds;
    const Camera* main = Camera::Main();
    if (_levelBounds.Size() == Vector3::Zero || !main) return;

    // On an axis where the view is the larger, the camera rests at the level's centre.
    const Vector2 room = Vector2::Max(_levelBounds.extents.XY() - main->ViewSize() / 2, Vector2::Zero);
    // A level 40 wide centred on 10 with a view 16 wide leaves room 12, so x runs from -2 to 22.
    // If the level is 12 wide, the room is 0 and both limits are 10.
    _xMin = _levelBounds.center.x - room.x;
    _xMax = _levelBounds.center.x + room.x;
    _yMin = _levelBounds.center.y - room.y;
    _yMax = _levelBounds.center.y + room.y;
}

// Order matters, as a later override of full weight wipes out what came before. From 10, an
// override to 2 at weight 0.25 gives 8, and an added 0.5 at weight 1 then gives 8.5. Only override
// weights are clamped, which keeps the outcome between the old value and the layer's.
template <class T>
T KelbotCameraController::Blend(T current, SerializedNullable<T> CameraControllerBehaviourResult::*quantity) const {
    for (const auto& layer : layers) {
        const SerializedNullable<T>& value = layer->result.*quantity;
        if (layer->weight == 0 || !value.HasValue) continue;
        const float weight = layer->isOverride ? Math::Clamp01(layer->weight) : layer->weight;
        current = current * (layer->isOverride ? 1 - weight : 1) + value.Value * weight;
    }
    return current;
}

}  // namespace kelbot
