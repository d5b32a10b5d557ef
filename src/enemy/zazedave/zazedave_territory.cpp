#include "enemy/zazedave/zazedave_territory.hpp"

#include "enemy/zazedave/character_enemy_zazedave.hpp"

namespace kelbot {
namespace {

/// Counts down, to keep clear of the numbers that stages give.
RunState<int> lastZoneId;

}  // namespace

ENGINE_TYPE(ZazedaveTerritory, Component) { type.FIELD(settings).FIELD(zone); }

void ZazedaveTerritory::OnStart() {
    settings->zoneID = --*lastZoneId;
    zone->SetZoneId(settings->zoneID);
    zone->GetTransform().SetParent(GetTransform().Parent());
}

void ZazedaveTerritory::OnDestroy() {
    if (zone) Destroy(zone->GetObject());
}

}  // namespace kelbot
