/*
 * Registers the robot's two dust ledgers as fields of its type.
 */
#include "player/dust/character_kelbot_dust_storage.hpp"

namespace kelbot {

ENGINE_TYPE(CharacterKelbotDustStorage, CharacterKelbotAbilitiy) { type.FIELD(collected).FIELD(consumed); }

}  // namespace kelbot
