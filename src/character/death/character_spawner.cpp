/*
 * Counts down in fixed steps and creates a character once the wait is over, the condition holds
 * and both limits leave room. A death message takes its character off the live list, which makes
 * room for another.
 */
#include "character/death/character_spawner.hpp"

#include "character/actor/character_physics_2d.hpp"
#include "stage/conditions/condition_base.hpp"

namespace kelbot {

ENGINE_TYPE(CharacterSpawner, Component) {
    type.FIELD(characterPrefab).FIELD(repeatLimit).FIELD(initialWarmupInterval).FIELD(warmupInterval);
    type.FIELD(maxInstances).FIELD(externalCondition).READABLE(repeatCount).READABLE(warmupTimeRemain);
    type.OPERATION(Initialization).OPERATION(Spawn);
}

// The live list is left alone, so characters already created still count towards `maxInstances`.
void CharacterSpawner::Initialization() {
    repeatCount = 0;
    warmupTimeRemain = initialWarmupInterval;
}

bool CharacterSpawner::CheckExternalCondition() const { return !externalCondition || externalCondition->Check(); }

void CharacterSpawner::OnFixedStep() {
    // The infinite limit is -1, which a count of 0 would already exceed, so it is tested first.
    if (repeatLimit != REPEAT_LIMIT_INFINITY && repeatCount >= repeatLimit) return;
    if (std::ssize(characterInstances) >= maxInstances) return;
    if (warmupTimeRemain > 0) warmupTimeRemain -= Time::FixedDelta();
    // If the condition fails, the timer stays run out, and the character comes on the first step
    // where it holds.
    if (warmupTimeRemain <= 0 && CheckExternalCondition()) Spawn();
}

// The limits and the condition are checked by the caller; a direct call skips them but still
// counts and restarts the wait.
void CharacterSpawner::Spawn() {
    warmupTimeRemain = warmupInterval;
    ++repeatCount;
    characterInstances.push_back(&Instantiate(*characterPrefab, GetTransform().Position(), GetTransform().Rotation()));
}

void CharacterSpawner::OnEvent(CharacterDeadEventMessage message) {
    if (message.character) std::erase(characterInstances, message.character);
}

}  // namespace kelbot
