#pragma once

#include "engine/physics/collider_2d.hpp"

namespace engine {

/// A rectangle around the offset.
class BoxCollider2D : public Collider2D {
public:
    static void Describe(Type<BoxCollider2D>& type);

    Vector2 Size() const { return size; }
    void SetSize(Vector2 value);
    /// Grows the box on all sides and rounds its corners. It is in world units: the scale does not apply to it.
    float EdgeRadius() const { return edgeRadius; }
    void SetEdgeRadius(float value);

private:
    void BuildForm(physics::Form& form) const override;

    Vector2 size{1, 1};
    float edgeRadius = 0;
};

}  // namespace engine
