/*
 * Drives guns that have no character. One component reads the button and fires by itself; the
 * other passes input or a flag to a separate gun each frame and steps it in fixed time.
 */
#include "character/guns/standalone_gun.hpp"

#include "character/guns/projectile_spawner.hpp"
#include "character/guns/spawn_point_group.hpp"
#include "character/input/kelbot_input_manager.hpp"

namespace kelbot {

ENGINE_TYPE(StandaloneGun, Component) {
    type.FIELD(spawner).FIELD(spawnPointGroup).FIELD(interval).FIELD(intervalRemain).FIELD(doFire).FIELD(keepFire);
}

ENGINE_TYPE(StandaloneGunner, Component) { type.FIELD(gun).FIELD(isAI).FIELD(aiTrigger); }

void StandaloneGun::OnFrame() {
    const QFInput::ButtonStates button = QFInput::StateOf(KelbotInputManager::RInstance()->ShootButton);
    // Only ever set here, so a press seen in any frame lasts until a fixed step takes it.
    if (QFInputButtonStatesUtil::IsDownOrPressed(button)) keepFire = true;
}

void StandaloneGun::OnFixedStep() {
    if (GunBaseUtil::StepInterval(interval, intervalRemain, std::exchange(keepFire, false))) doFire = true;
    if (std::exchange(doFire, false)) spawner->SpawnFromEach(&GetObject(), *spawnPointGroup);
}

// The gun needs the input manager before `OnPlayerUpdate` can read the shoot button.
void StandaloneGunner::OnStart() { gun->Initialization(KelbotInputManager::RInstance()); }

void StandaloneGunner::OnFrame() {
    if (isAI) {
        gun->SetTrigger(aiTrigger);
    } else {
        gun->OnPlayerUpdate();
    }
}

}  // namespace kelbot
