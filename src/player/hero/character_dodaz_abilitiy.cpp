/*
 * Stores the link to the hero and reads his physics through it at each call, so SetDodaz has to
 * come first.
 */
#include "player/hero/character_dodaz_abilitiy.hpp"

#include "player/hero/character_dodaz.hpp"

namespace kelbot {

ENGINE_TYPE(CharacterDodazAbilitiy, CharacterAbility) { type.FIELD(dodaz); }

void CharacterDodazAbilitiy::SetDodaz(CharacterDodaz* master) { dodaz = master; }

Ref<CharacterPhysics2D> CharacterDodazAbilitiy::characterPhysics2D() const { return dodaz->characterPhysics2D; }

}  // namespace kelbot
