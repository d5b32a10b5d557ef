#pragma once

#include "player/hero/character_dodaz_abilitiy.hpp"

namespace kelbot {

/// Turns the call button into a toggle of the robot's request to wait.
class CharacterDodazCallKelbot : public CharacterDodazAbilitiy {
public:
    static void Describe(Type<CharacterDodazCallKelbot>& type);

    void FixedProcessAbility() override;

    /// Stays set until there is a robot to hear it.
    bool doCall = false;

protected:
    void HandleInput() override;
};

}  // namespace kelbot
