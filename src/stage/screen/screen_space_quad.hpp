#pragma once

#include "util/objects/cached_position.hpp"

namespace engine {
class Camera;
class Renderer;
}  // namespace engine

namespace kelbot {

/// Keeps a quad over the whole view, and tells its material where two spot lights are.
class ScreenSpaceQuad : public Component, public ICachedTransform {
public:
    static void Describe(Type<ScreenSpaceQuad>& type);

    Ref<Transform> cachedTransform() const override { return _cachedTransform; }

    /// The main camera when left empty.
    Ref<Camera> targetCamera;
    float nearClipOffset = 0.1f;
    Ref<Renderer> meshRenderer;
    Ref<Transform> spotLightPosition1;
    Ref<Transform> spotLightPosition2;

private:
    void OnValidate() override { _cachedTransform = &GetTransform(); }
    void OnAfterFrame() override;

    Ref<Transform> _cachedTransform;
};

}  // namespace kelbot
