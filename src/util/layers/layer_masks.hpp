#pragma once

#include "util/layers/layers.hpp"
#include "util/prelude.hpp"

namespace kelbot {

/// The masks that queries and filters share, looked up by layer name once a run. Some have the same members and
/// differ only in what they mean to the reader.
namespace LayerMasks {

LayerMask Player();
LayerMask Platforms();
/// The layer "MovingObjects".
LayerMask Dust();
LayerMask UI();
LayerMask Enemies();
LayerMask DavozWalk();
LayerMask DavozBall();
LayerMask Wind();
LayerMask GenericSensor();

inline LayerMask PlatformKinds() { return Platforms(); }
inline LayerMask PlatformAndMovingObjects() { return Platforms() | Dust(); }
inline LayerMask PlatformKindsAndMovingObjects() { return PlatformKinds() | Dust(); }
inline LayerMask EnemiesWalkable() { return Platforms() | Dust() | Player() | Enemies(); }
inline LayerMask EnemiesWall() { return Platforms() | Enemies(); }
inline LayerMask PlayerSensorRaycast() { return Player() | Platforms(); }
inline LayerMask PlayerAll() { return Player() | DavozBall() | DavozWalk(); }
inline LayerMask PlayerDodaz() { return Player(); }
inline LayerMask PlayerDavoz() { return DavozWalk() | DavozBall(); }

}  // namespace LayerMasks

namespace LayerMaskUtil {

inline constexpr int MAX_LAYER_COUNT = Layers::Count;

constexpr bool HasLayer(LayerMask layerMask, int layer) { return layerMask.Contains(layer); }
/// Ascending.
std::vector<int> LayerMaskToLayers(LayerMask layerMask);

}  // namespace LayerMaskUtil
}  // namespace kelbot
