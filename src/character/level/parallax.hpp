#pragma once

#include "util/prelude.hpp"

namespace kelbot {

/// On the camera's object: moves every `ParallaxElement` after the camera has moved.
class ParallaxCamera : public Component {
public:
    static void Describe(Type<ParallaxCamera>& type);

    /// While false the elements hold still.
    bool MoveParallax = true;

private:
    void OnAfterFrame() override;
};

/// A backdrop layer that seems far away because it goes along with the camera. It is authored as it should look with
/// the camera at the origin.
class ParallaxElement : public Component {
public:
    static void Describe(Type<ParallaxElement>& type);

    void Follow(Vector2 cameraPosition);

    /// The share of the camera's movement, per axis: 0 stays with the level and 1 with the screen.
    Vector2 follow{0.5f, 0.5f};
    /// The width after which the picture repeats, if it does. The layer then keeps within half of it from the camera.
    float repeatWidth = 0;

private:
    void OnCreate() override { home = GetTransform().Position(); }
    void OnEnable() override;
    void OnDisable() override;

    Vector3 home;
};

}  // namespace kelbot
