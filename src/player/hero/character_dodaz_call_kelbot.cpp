/*
 * Notes a button press during input and flips the robot's wait request in a fixed step, so presses
 * between two steps are not lost.
 */
#include "player/hero/character_dodaz_call_kelbot.hpp"

#include "character/input/input_manager.hpp"
#include "player/hero/character_dodaz.hpp"
#include "player/robot/character_kelbot.hpp"

namespace kelbot {

ENGINE_TYPE(CharacterDodazCallKelbot, CharacterDodazAbilitiy) { type.FIELD(doCall); }

void CharacterDodazCallKelbot::HandleInput() {
    if (QFInput::StateOf(_inputManager->CallKelbotButton) == QFInput::ButtonStates::ButtonDown) doCall = true;
}

void CharacterDodazCallKelbot::FixedProcessAbility() {
    CharacterKelbot* robot = dodaz->kelbot();
    // The flag is a single bool, so several presses before this point flip the request once.
    if (!doCall || !robot) return;
    robot->requestWait = !robot->requestWait;
    doCall = false;
}

}  // namespace kelbot
