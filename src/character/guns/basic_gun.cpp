/*
 * Turns the shoot button into a trigger once a frame and spends that trigger in the next fixed
 * step, where the interval decides whether a shot leaves.
 */
#include "character/guns/basic_gun.hpp"

#include "character/input/kelbot_input_manager.hpp"

namespace kelbot {

ENGINE_ENUM(BasicGun::TriggerAction, Single, Repeat, Release, Binary);
ENGINE_TYPE(BasicGun, GunBase) { type.FIELD(triggerAction).FIELD(interval).FIELD(intervalRemain).FIELD(doShoot); }

void BasicGun::OnPlayerUpdate() {
    using namespace QFInputButtonStatesUtil;
    const QFInput::ButtonStates button = QFInput::StateOf(inputManager->ShootButton);
    switch (triggerAction) {
        case TriggerAction::Single: trigger = IsDown(button); break;
        case TriggerAction::Repeat: trigger = IsDownOrPressed(button); break;
        case TriggerAction::Release: trigger = IsUp(button); break;
        case TriggerAction::Binary: trigger = IsDown(button) || IsUp(button); break;
    }
}

void BasicGun::OnFixedUpdate() {
    // Taking the trigger clears it, so a second fixed step in the same frame cannot use it again.
    // A `doShoot` set from outside skips the interval check and does not restart the countdown.
    if (GunBaseUtil::StepInterval(interval, intervalRemain, std::exchange(trigger, false))) doShoot = true;
    if (std::exchange(doShoot, false)) Shoot();
}

}  // namespace kelbot
