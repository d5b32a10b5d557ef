#pragma once

#include "engine/render/affine.hpp"
#include "engine/render/material.hpp"
#include "engine/scene/component.hpp"

namespace engine {

/// An orthographic view along +z that fills the screen. It takes its object's position and rotation, not its scale.
/// Depth only sorts: nothing is cut off for being too near or too far.
class Camera : public Component {
public:
    static void Describe(Type<Camera>& type);

    /// The first active, enabled camera whose object has the tag "MainCamera"; or null.
    static Camera* Main();

    /// Width over height.
    float Aspect() const;
    /// In units.
    Vector2 ViewSize() const { return {2 * orthographicSize * Aspect(), 2 * orthographicSize}; }

    /// To pixels, origin bottom left.
    Affine WorldToScreen() const;
    /// The viewport runs from (0, 0) at the bottom left to (1, 1). In all four, z is the distance from the camera.
    Vector3 WorldToViewportPoint(Vector3 point) const;
    Vector3 ViewportToWorldPoint(Vector3 point) const;
    Vector3 WorldToScreenPoint(Vector3 point) const;
    Vector3 ScreenToWorldPoint(Vector3 point) const;

    /// Half the view's height, in units.
    float orthographicSize = 5;
    float nearClipPlane = 0.3f;
    /// Cameras draw in rising order of depth.
    float depth = 0;
    LayerMask cullingMask = LayerMask::Everything;
    /// Whether it covers what earlier cameras drew with `backgroundColor`.
    bool clear = true;
    Color backgroundColor = Color::Black;
    /// When set, this camera's picture reaches the screen through it.
    Asset<Material> fullScreenMaterial;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
