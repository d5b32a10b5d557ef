#pragma once

#include "character/actor/character_ability.hpp"

namespace kelbot {

class CharacterDodaz;
class CharacterPhysics2D;

/// The base of the hero's smaller abilities. The master must start before them, as it is what sets `dodaz`.
class CharacterDodazAbilitiy : public CharacterAbility {
public:
    static void Describe(Type<CharacterDodazAbilitiy>& type);

    void SetDodaz(CharacterDodaz* master);
    Ref<CharacterPhysics2D> characterPhysics2D() const;

    Ref<CharacterDodaz> dodaz;
};

}  // namespace kelbot
