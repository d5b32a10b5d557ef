#pragma once

#include "engine/physics/collider_2d.hpp"

namespace engine {

class Tilemap;

/// The cells of the tilemap on its object whose tiles collide, merged into outlines. It follows changes of the map.
class TilemapCollider2D : public Collider2D {
public:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class physics::Simulation;

    void BuildForm(physics::Form& form) const override;
    void FollowMap();

    Ref<Tilemap> tilemap;
    int revision = 0;
};

}  // namespace engine
