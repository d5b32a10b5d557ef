#pragma once

#include "enemy/soradekurage/jellyfish.hpp"

namespace engine {
class BehaviourTreeOwner;
}  // namespace engine

namespace kelbot {

/// The jellyfish that flees from the hero. It sits beside a plain `CharacterEnemy`.
class CharacterEnemySoradekurage : public Component, public Jellyfish {
public:
    static void Describe(Type<CharacterEnemySoradekurage>& type);

    CharacterEnemySoradekurage() : Jellyfish(Math::Infinity) {}

    /// Its blackboard must have the bools "OnPlayerApproaching" and "DeadComplete".
    Ref<BehaviourTreeOwner> behaviourTreeOwner;
    /// Only stored.
    int maxCatchDustCount = 100;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override { InitializeDamageFlash(*this, *health); }
    void OnFrame() override;
    void OnApproach(Collider2D& other) override;
    void OnHit();
    void OnDeath();
};

}  // namespace kelbot
