#pragma once

#include "engine/assets/asset.hpp"

namespace engine {

/// How a collider's surface feels. Two surfaces meet with the root of their frictions' product and the greater
/// bounciness.
class PhysicsMaterial2D : public DataAsset {
public:
    static void Describe(Type<PhysicsMaterial2D>& type);

    /// Also that of a collider with no material.
    static constexpr float DefaultFriction = 0.4f;

    float friction = DefaultFriction;
    float bounciness = 0;
};

}  // namespace engine
