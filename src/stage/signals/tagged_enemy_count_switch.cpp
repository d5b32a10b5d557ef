/*
 * Counts the enemies with the target tag in each fixed step, compares the count with the border,
 * and sends the outcome whether or not it changed, leaving it to receivers to drop repeats.
 */
#include "stage/signals/tagged_enemy_count_switch.hpp"

#include "enemy/base/character_enemy.hpp"

namespace kelbot {

ENGINE_TYPE(TaggedEnemyCountSwitch, Component) {
    type.FIELD(sender).FIELD(targetEnemyTag).FIELD(borderCount).FIELD(compareOperation);
}

void TaggedEnemyCountSwitch::OnFixedStep() {
    const auto tagged = [this](const Ref<CharacterEnemy>& enemy) { return enemy->enemyTag == targetEnemyTag; };
    const int count = static_cast<int>(std::ranges::count_if(CharacterEnemy::AllEnemies(), tagged));
    sender->TriggerSignal(SignalUtil::ToSignal(CompareOperatorUtil::Compare(count, compareOperation, borderCount)));
}

}  // namespace kelbot
