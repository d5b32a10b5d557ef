#pragma once

#include "util/prelude.hpp"

namespace engine {
class Animator;
class Tilemap;
}  // namespace engine

namespace kelbot {

/// Tells a flare's animator how much of the flare no tile covers.
class TilemapLensFlare : public Component {
public:
    static void Describe(Type<TilemapLensFlare>& type);

    Ref<Animator> animator;
    std::vector<Ref<Tilemap>> occluderTilemaps;
    /// Takes the scene's tilemaps by name instead.
    bool autoOccruderTilemaps = false;
    std::string autoOccruderTilemapNameContains = "Background";

    /// The samples lie on a spiral from the centre outwards.
    int checkCount = 16;
    float checkRadius = 0.5f;
    float checkSpiralLoops = 3;

    float visiblity = 0;
    float visiblitySmoothed = 0;
    float visiblitySmoothTime = 1;
    /// Per second, on top of the smoothing, so that the value does arrive.
    float visiblityLinerSpeed = 0.0001f;

private:
    void OnStart() override;
    void OnFrame() override;
    bool IsCovered(Vector2 point) const;

    std::vector<Vector2> offsets;
    Vector2 layPoint;
    float visiblityVelocity = 0;
};

}  // namespace kelbot
