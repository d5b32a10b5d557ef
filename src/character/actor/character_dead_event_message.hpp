#pragma once

#include "util/prelude.hpp"

namespace kelbot {

class CharacterPhysics2D;

/// Sent when a character's health has carried out its death.
struct CharacterDeadEventMessage {
    static void Trigger(CharacterPhysics2D* character);

    Ref<CharacterPhysics2D> character;
};

}  // namespace kelbot
