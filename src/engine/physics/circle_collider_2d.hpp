#pragma once

#include "engine/physics/collider_2d.hpp"

namespace engine {

/// A circle around the offset. Under an uneven scale it takes the larger.
class CircleCollider2D : public Collider2D {
public:
    static void Describe(Type<CircleCollider2D>& type);

    float Radius() const { return radius; }
    void SetRadius(float value);

private:
    void BuildForm(physics::Form& form) const override;

    float radius = 0.5f;
};

}  // namespace engine
