/*
 * Keeps the shared list of enabled enemies in step with enabling and disabling, and passes an
 * enemy's hits, death and respawn to its behaviour tree as flags set to true. Initialization
 * gathers the components and gives the abilities beside it a reference back to this enemy. Flags
 * are raised through GraphBlackboard, so an enemy without a graph simply raises nothing.
 */
#include "enemy/base/character_enemy.hpp"

#include "character/actor/character_physics_2d.hpp"
#include "core/switches/debug_flags.hpp"
#include "engine/graph/graph_owner.hpp"
#include "engine/scene/runtime.hpp"
#include "stage/flow/kelbot_level_manager.hpp"
#include "util/collections/list_util.hpp"
#include "util/objects/component_util.hpp"

namespace kelbot {

ENGINE_TYPE(CharacterEnemy, CharacterAbility) {
    type.FIELD(characterPhysics2D).FIELD(behaviourTreeOwner).FIELD(enemyTag).FIELD(enemyAbilities);
}

ENGINE_TYPE(CharacterEnemyAbility, CharacterAbility) { type.FIELD(enemy); }

void CharacterEnemy::OnValidate() {
    ComponentUtil::SafeGetComponent(*this, characterPhysics2D);
    ComponentUtil::SafeGetComponent(*this, behaviourTreeOwner);
}

void CharacterEnemy::OnEnable() {
    CharacterAbility::OnEnable();
    ListUtil::AddIfNotExist(*allEnemies, this);
    ObjectBaseUtil::AddValidObject(this);
}

void CharacterEnemy::OnDisable() {
    ObjectBaseUtil::RemoveValidObject(this);
    std::erase(*allEnemies, this);
    CharacterAbility::OnDisable();
}

void CharacterEnemy::Initialization() {
    ComponentUtil::GetComponentsNoAlloc(*this, enemyAbilities);
    CharacterAbility::Initialization();
    characterPhysics2D = GetComponent<CharacterPhysics2D>();
    behaviourTreeOwner = GetComponent<BehaviourTreeOwner>();
    // Needs the ability list gathered at the top of this method; an ability missing from it would
    // not be given its enemy.
    InitializeEnemyAbility();
    // The destruction is requested with a delay, so a disallowed enemy still finishes this
    // initialisation.
    if (Runtime::IsPlaying() && DebugFlags::Instance()->spawnEnemy() == Permission::Disallow) {
        Destroy(GetObject(), 0.1f);
    }
}

void CharacterEnemy::InitializeEnemyAbility() {
    for (const auto& ability : enemyAbilities) ability->SetEnemy(this);
}

void CharacterEnemy::OnDeath() {
    // The flag goes up first, so listeners of onPostDeath find it already on the blackboard.
    RaiseOnBlackboard("OnDeathEvent");
    onPostDeath();
}

Blackboard* CharacterEnemy::GraphBlackboard() const {
    return behaviourTreeOwner ? behaviourTreeOwner->GetBlackboard() : nullptr;
}

void CharacterEnemy::RaiseOnBlackboard(std::string_view flag) {
    if (Blackboard* blackboard = GraphBlackboard()) blackboard->SetValue(flag, true);
}

}  // namespace kelbot
