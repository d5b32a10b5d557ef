/*
 * Answers a graph's questions about the level, its players and where characters are, looking each
 * answer up at the time of the call.
 */
#include "behaviour/hosts/world_accessor_for_ai.hpp"

#include "character/actor/character_physics_2d.hpp"
#include "character/level/level_manager.hpp"
#include "engine/graph/parameter.hpp"

namespace kelbot {

ENGINE_REGISTRATION = ValueAdapter::Register<Ref<LevelManager>>() && ValueAdapter::Register<Ref<Character>>() &&
                      ValueAdapter::Register<Ref<CharacterPhysics2D>>();

ENGINE_TYPE(WorldAccessorForAI, Component) {
    // Filled in by OnStart, so it is empty until then.
    type.READABLE(_blackboard);
    type.OPERATION(GetLevelManager).OPERATION(GetOwnerPlayerCharacter).OPERATION(GetCharacterWorldPosition2D);
}

void WorldAccessorForAI::OnStart() { _blackboard = GetComponent<Blackboard>(); }

Ref<LevelManager> WorldAccessorForAI::GetLevelManager() const { return LevelManager::Instance(); }

// Skips empty player slots and stops at the first matching id, even if the cast then yields
// nothing. The level manager must exist, as its result is used without a test.
Ref<CharacterPhysics2D> WorldAccessorForAI::GetOwnerPlayerCharacter(const std::string& playerID) const {
    for (const Ref<Character>& player : GetLevelManager()->Players()) {
        if (player && player->PlayerID == playerID) return player.As<CharacterPhysics2D>();
    }
    return nullptr;
}

Vector2 WorldAccessorForAI::GetCharacterWorldPosition2D(Ref<Character> character) const {
    // Converting to Vector2 drops z. The character must not be empty.
    return character->GetTransform().Position();
}

}  // namespace kelbot
