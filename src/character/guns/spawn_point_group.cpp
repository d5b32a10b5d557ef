/*
 * Fills in a point's own transform when none is set, and gives each arranged point its delay from
 * a curve.
 */
#include "character/guns/spawn_point_group.hpp"

namespace kelbot {

ENGINE_TYPE(SpawnPoint, Component) { type.FIELD(_cachedTransform); }
ENGINE_TYPE(ProjectileSpawnPoint, SpawnPoint) { type.FIELD(spawnDelay); }

ENGINE_TYPE(SpawnPointGroup, SpawnPointGroupBase<ProjectileSpawnPoint>) {
    type.FIELD(useAutoDelaySetting).FIELD(delayCurve);
}

void SpawnPoint::OnValidate() {
    if (!_cachedTransform) _cachedTransform = &GetTransform();
}

void SpawnPointGroup::ApplyArrangementPostprocess(int index, ProjectileSpawnPoint& spawnPoint) {
    // The curve is read at the index itself: on the default line, point 0 gets 0 seconds and point
    // 1 gets 1.
    spawnPoint.spawnDelay = delayCurve.Evaluate(static_cast<float>(index));
}

}  // namespace kelbot
