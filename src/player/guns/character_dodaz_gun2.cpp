/*
 * Links the hero to a replaceable gun. Frames pass on input and aim, fixed steps turn the gun and
 * run it, and the gun reports a shot back through `onShoot`.
 */
#include "player/guns/character_dodaz_gun2.hpp"

#include "character/guns/gun_base.hpp"
#include "character/input/kelbot_input_manager.hpp"
#include "player/hero/character_dodaz.hpp"

namespace kelbot {

ENGINE_TYPE(CharacterDodazGun2, CharacterDodazAbilitiy) { type.FIELD(currentGun).READABLE(shooted); }

void CharacterDodazGun2::Initialization() {
    CharacterDodazAbilitiy::Initialization();
    ChangeGun(currentGun);
}

void CharacterDodazGun2::ChangeGun(GunBase* newGun) {
    // Unsubscribing first also keeps a single subscription when `Initialization` passes in the
    // current gun itself. The new gun must not be null.
    if (currentGun) currentGun->onShoot.Remove(this, &CharacterDodazGun2::OnShoot);
    currentGun = newGun;
    currentGun->onShoot.Add(this, &CharacterDodazGun2::OnShoot);
    currentGun->Initialization(_inputManager.As<KelbotInputManager>());
}

void CharacterDodazGun2::HandleInput() {
    currentGun->OnPlayerUpdate();
    ReadAim(*KelbotInputManager::RInstance());
}

void CharacterDodazGun2::OnShoot() {
    PlayAbilityStartSfx();
    shooted = true;
}

void CharacterDodazGun2::LateProcessAbility() {
    float progress = 0;
    // Charge goes before reload; with neither, the ring is not touched.
    if (GunBaseUtil::TryGetChargeProgress(currentGun, progress)) {
        dodaz->SetChargeProgress(progress, progress >= 1);
    } else if (GunBaseUtil::TryGetReloadProgress(currentGun, progress)) {
        dodaz->SetReloadProgress(progress);
    }
}

void CharacterDodazGun2::FixedProcessAbility() {
    // The turn comes before the gun's own step, so a shot in that step follows the new aim. Before
    // any aim the rotation stays as it is.
    if (fixedFireDirection) {
        currentGun->GetTransform().SetRotation(Quaternion::FromTo(Vector3::Right, *fixedFireDirection));
    }
    currentGun->OnFixedUpdate();
}

}  // namespace kelbot
