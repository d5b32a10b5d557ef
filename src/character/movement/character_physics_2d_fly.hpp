#pragma once

#include "util/objects/cached_position.hpp"
#include "util/prelude.hpp"

namespace kelbot {

/// Steers a body, one axis at a time, toward the direction it was last given.
class CharacterPhysics2DFly : public Component, public ICachedRigidbody2D {
public:
    static void Describe(Type<CharacterPhysics2DFly>& type);

    Ref<Rigidbody2D> cachedRigidbody2D() const override { return _cachedRigidbody2D; }

    void SetInput(Vector2 value);
    void SetInputHorizontal(float x) { input.x = Math::Clamp(x, -1, 1); }
    void SetInputVertical(float y) { input.y = Math::Clamp(y, -1, 1); }
    void SetInputUnlimited(Vector2 value) { input = value; }

    Ref<Rigidbody2D> _cachedRigidbody2D;
    Vector2 speed = Vector2::One;
    Vector2 acceration = Vector2::One;
    Vector2 input;

private:
    void OnFixedStep() override;
};

}  // namespace kelbot
