#pragma once

#include "character/actor/character_ability.hpp"

namespace engine {
class BehaviourTreeOwner;
class Blackboard;
}  // namespace engine

namespace kelbot {

class CharacterEnemyAbility;
class CharacterPhysics2D;

/// Marks a character as an enemy, and raises its health's events as flags on its graph's blackboard. The graph
/// clears them.
class CharacterEnemy : public CharacterAbility {
public:
    static void Describe(Type<CharacterEnemy>& type);

    /// The enabled enemies. Do not enable or disable one while walking the list.
    static const std::vector<Ref<CharacterEnemy>>& AllEnemies() { return *allEnemies; }

    void Initialization() override;
    /// A pause stops an enemy through the time scale alone.
    void OnPause() override {}
    void OnUnPause() override {}

    /// Null without a graph or a blackboard.
    Blackboard* GraphBlackboard() const;

    Ref<CharacterPhysics2D> characterPhysics2D;
    Ref<BehaviourTreeOwner> behaviourTreeOwner;
    std::string enemyTag;
    Event<> onPostDeath;
    std::vector<Ref<CharacterEnemyAbility>> enemyAbilities;

protected:
    void OnValidate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnHit() override { RaiseOnBlackboard("OnHitEvent"); }
    void OnDeath() override;
    void OnRespawn() override { RaiseOnBlackboard("OnRespawnEvent"); }

    /// Does nothing without a graph, a blackboard or that variable.
    void RaiseOnBlackboard(std::string_view flag);

private:
    void InitializeEnemyAbility();

    static inline RunState<std::vector<Ref<CharacterEnemy>>> allEnemies;
};

/// An ability beside a plain `CharacterEnemy`, which starts first and sets `enemy`.
class CharacterEnemyAbility : public CharacterAbility {
public:
    static void Describe(Type<CharacterEnemyAbility>& type);

    void SetEnemy(CharacterEnemy* newEnemy) { enemy = newEnemy; }
    Ref<CharacterPhysics2D> characterPhysics2D() const { return enemy->characterPhysics2D; }

    Ref<CharacterEnemy> enemy;
};

}  // namespace kelbot
