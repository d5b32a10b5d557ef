/*
 * Combines the zone flags into one answer for the jump: a zone that activates by itself needs no
 * button and so blocks nothing.
 */
#include "character/movement/character_button_activation.hpp"

namespace kelbot {

ENGINE_TYPE(CharacterButtonActivation, CharacterAbility) {
    type.FIELD(PreventJumpInButtonActivatedZones).FIELD(InButtonActivatedZone).FIELD(InButtonAutoActivatedZone);
}

bool CharacterButtonActivation::PreventsJump() const {
    return AbilityPermitted && PreventJumpInButtonActivatedZones && InButtonActivatedZone && !InButtonAutoActivatedZone;
}

}  // namespace kelbot
