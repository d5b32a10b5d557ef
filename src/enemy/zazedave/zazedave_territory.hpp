#pragma once

#include "util/prelude.hpp"

namespace kelbot {

class CharacterEnemyZazedaveSettings;
class Collider2DZone;

/// Lets a Zazedave's template bring its own zone. It leaves the zone behind where it was placed, under a number that
/// no other has, so that a stage need not number its zones.
class ZazedaveTerritory : public Component {
public:
    static void Describe(Type<ZazedaveTerritory>& type);

    Ref<CharacterEnemyZazedaveSettings> settings;
    Ref<Collider2DZone> zone;

private:
    void OnStart() override;
    void OnDestroy() override;
};

}  // namespace kelbot
