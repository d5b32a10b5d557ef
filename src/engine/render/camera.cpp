/*
 * Converts points between the world, the viewport and the screen for an orthographic camera. The
 * screen conversions go through the viewport ones, which scale by the view's size in units.
 * Enabled cameras list themselves in the current RenderScene, where Main searches for a tagged
 * one.
 */
#include "engine/render/camera.hpp"

#include "engine/render/render_scene.hpp"
#include "engine/scene/runtime.hpp"

namespace engine {

ENGINE_TYPE(Camera, Component) {
    type.FIELD(orthographicSize).FIELD(nearClipPlane).FIELD(depth).FIELD(cullingMask);
    type.FIELD(clear).FIELD(backgroundColor).FIELD(fullScreenMaterial);
}

Camera* Camera::Main() {
    for (Camera* camera : RenderScene::Current().cameras) {
        if (camera->GetObject().HasTag("MainCamera")) return camera;
    }
    return nullptr;
}

float Camera::Aspect() const { return Screen::Size().x / Screen::Size().y; }

Affine Camera::WorldToScreen() const {
    const Transform& transform = GetTransform();
    const Affine pose{transform.Right(), transform.Up(), transform.Position()};
    // With orthographicSize 5 on a screen 1080 high, a unit is 1080 / 10 = 108 pixels.
    const float pixelsPerUnit = Screen::Size().y / (2 * orthographicSize);
    // Applied from right to left: into the camera's space, to pixels, then shifted so that the
    // camera's position lands mid-screen.
    return Affine::Translation(Screen::Size() / 2) * Affine::Scaling(Vector2::One * pixelsPerUnit) * pose.Inverse();
}

Vector3 Camera::WorldToViewportPoint(Vector3 point) const {
    const Vector3 local = GetTransform().InverseTransformDirection(point - GetTransform().Position());
    // In a view 20 by 10 units, local (5, -5) becomes (0.75, 0).
    return {local.XY() / ViewSize() + Vector2::One / 2, local.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 point) const {
    const Vector3 local((point.XY() - Vector2::One / 2) * ViewSize(), point.z);
    return GetTransform().Position() + GetTransform().TransformDirection(local);
}

Vector3 Camera::WorldToScreenPoint(Vector3 point) const {
    const Vector3 inViewport = WorldToViewportPoint(point);
    return {inViewport.XY() * Screen::Size(), inViewport.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 point) const {
    return ViewportToWorldPoint({point.XY() / Screen::Size(), point.z});
}

void Camera::OnEnable() { RenderScene::Current().cameras.push_back(this); }

// Mirrors OnEnable, so that the list holds no pointer to a disabled camera.
void Camera::OnDisable() { std::erase(RenderScene::Current().cameras, this); }

}  // namespace engine
