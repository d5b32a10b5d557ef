/*
 * Ties an ability to its master robot and reaches shared parts through him, so `kelbot` must be
 * set before `characterPhysics2D` is called.
 */
#include "player/robot/character_kelbot_abilitiy.hpp"

#include "player/robot/character_kelbot.hpp"

namespace kelbot {

ENGINE_TYPE(CharacterKelbotAbilitiy, CharacterAbility) { type.FIELD(kelbot); }

void CharacterKelbotAbilitiy::SetKelbot(CharacterKelbot* master) { kelbot = master; }

Ref<CharacterPhysics2D> CharacterKelbotAbilitiy::characterPhysics2D() const { return kelbot->characterPhysics2D; }

}  // namespace kelbot
