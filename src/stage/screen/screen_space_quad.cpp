/*
 * Places a quad just in front of a camera, sizes it to the view, and hands the lights' viewport
 * positions to its material. It does so after the frame's updates, so that it follows where the
 * camera ended up. The quad follows `targetCamera`, while the lights are projected through the
 * main camera.
 */
#include "stage/screen/screen_space_quad.hpp"

#include "engine/render/camera.hpp"
#include "engine/render/renderer.hpp"

namespace kelbot {

ENGINE_TYPE(ScreenSpaceQuad, Component) {
    type.FIELD(_cachedTransform).FIELD(targetCamera).FIELD(nearClipOffset).FIELD(meshRenderer);
    type.FIELD(spotLightPosition1).FIELD(spotLightPosition2);
}

void ScreenSpaceQuad::OnAfterFrame() {
    // Both lights are required: with either missing, the quad is not even moved.
    if (!spotLightPosition1 || !spotLightPosition2) return;
    const Ref<Camera> main = Camera::Main();
    // Filled only while empty, so a later change of main camera does not move the quad to it.
    if (!targetCamera) targetCamera = main;
    if (!targetCamera) return;

    const Transform& eye = targetCamera->GetTransform();
    // The offset keeps the quad beyond the near plane, where it would be clipped: a plane at 0.3
    // with an offset of 0.1 puts it at 0.4.
    GetTransform().SetPositionAndRotation(
        eye.Position() + eye.Forward() * (targetCamera->nearClipPlane + nearClipOffset), eye.Rotation());
    GetTransform().SetLocalScale({targetCamera->ViewSize(), 0});
    if (!meshRenderer || !main) return;

    const auto inView = [&](const Transform& light) {
        const Vector3 point = main->WorldToViewportPoint(light.Position());
        return Vector4{point.x, point.y, point.z, 0};
    };
    Material& material = meshRenderer->OwnMaterial();
    material.SetVector("_SpotLightPosition1", inView(*spotLightPosition1));
    material.SetVector("_SpotLightPosition2", inView(*spotLightPosition2));
    material.SetVector("_ScreenInfo", {Screen::Size().x, Screen::Size().y, targetCamera->orthographicSize, 0});
}

}  // namespace kelbot
