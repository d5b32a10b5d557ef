#pragma once

#include "character/actor/character_ability.hpp"

namespace kelbot {

class CharacterKelbot;
class CharacterPhysics2D;

/// The base of the robot's abilities. The master starts before them, as it is what sets `kelbot`.
class CharacterKelbotAbilitiy : public CharacterAbility {
public:
    static void Describe(Type<CharacterKelbotAbilitiy>& type);

    void SetKelbot(CharacterKelbot* master);
    Ref<CharacterPhysics2D> characterPhysics2D() const;

    Ref<CharacterKelbot> kelbot;
};

}  // namespace kelbot
