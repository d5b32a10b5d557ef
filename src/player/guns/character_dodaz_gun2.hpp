#pragma once

#include "player/guns/character_dodaz_aiming_ability.hpp"

namespace kelbot {

class GunBase;

/// Drives the hero's gun: feeds it input, turns it along the aim, and shows its charge or reload on the ring.
class CharacterDodazGun2 : public CharacterDodazAimingAbility {
public:
    static void Describe(Type<CharacterDodazGun2>& type);

    void ChangeGun(GunBase* newGun);
    bool TriggerGun() const { return shooted; }

    void Initialization() override;
    void LateProcessAbility() override;
    void EarlyFixedProcessAbility() override { shooted = false; }
    void FixedProcessAbility() override;

    /// On an object of its own, as that is turned.
    Ref<GunBase> currentGun;
    /// From a shot until the next fixed step begins.
    bool shooted = false;

protected:
    void HandleInput() override;

private:
    void OnShoot();
};

}  // namespace kelbot
