#pragma once

#include "player/hero/character_dodaz_abilitiy.hpp"

namespace kelbot {

class KelbotAttractMarker;

/// Plants and recalls the marker that attracts the robot. Planting costs a charge, and charges come back with time.
class CharacterDodazMarkerDeploy : public CharacterDodazAbilitiy {
public:
    static void Describe(Type<CharacterDodazMarkerDeploy>& type);

    bool IsDeoloyingMarker() const;
    bool CanDeployMarker() const;

    void FixedProcessAbility() override;
    void LateProcessAbility() override;

    Ref<KelbotAttractMarker> markerPrefab;
    /// Made at the first use, and used again.
    Ref<KelbotAttractMarker> marker;
    bool doSwitchDeploy = false;
    int lastDeployedFrameCount = 0;
    int maxDeployChaging = 3;
    int currentDeployCharging = 3;
    /// Seconds a charge.
    float rechargeInterval = 10;
    float rechargeTime = 0;
    float rechargeProgress = 0;

protected:
    void HandleInput() override;

private:
    void Recharge();
    void SwitchDeploy();
};

}  // namespace kelbot
