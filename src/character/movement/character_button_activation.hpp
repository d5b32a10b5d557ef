#pragma once

#include "character/actor/character_ability.hpp"

namespace kelbot {

/// Says whether its character stands in a zone that a button activates, where the button must not also jump.
class CharacterButtonActivation : public CharacterAbility {
public:
    static void Describe(Type<CharacterButtonActivation>& type);

    bool PreventsJump() const;

    bool PreventJumpInButtonActivatedZones = true;
    bool InButtonActivatedZone = false;
    bool InButtonAutoActivatedZone = false;
};

}  // namespace kelbot
