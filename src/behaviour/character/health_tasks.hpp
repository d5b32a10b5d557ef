#pragma once

#include "behaviour/support/task_prelude.hpp"
#include "character/actor/character_ability.hpp"
#include "character/health/health.hpp"

namespace kelbot::tasks {

/// Hurts the agent.
class HealthDamage : public ActionOn<Health> {
public:
    static void Describe(Type<HealthDamage>& type);

    Parameter<int> damage{10};
    BlackboardOnly<Ref<SceneObject>> instigator;
    Parameter<float> flickerDuration;
    Parameter<float> invincibilityDuration;

private:
    void OnStart() override;
    std::string InfoText() override;
};

class HealthKillOrRevive : public ActionOn<Health> {
public:
    static void Describe(Type<HealthKillOrRevive>& type);

    /// Goes through the level manager's player death first, so the health is killed twice.
    bool isPlayer = false;
    bool isKill = true;

private:
    void OnStart() override;
    std::string InfoText() override;
};

/// Allows or forbids one of the owner's abilities, which it looks for only once.
class PermitCharacterAbility : public ActionTask {
public:
    static void Describe(Type<PermitCharacterAbility>& type);

    Parameter<Ref<CharacterAbility>> characterAbility;
    bool abilityPermitted = true;
    /// With its namespace: "kelbot::CharacterKelbotSweeping".
    std::string abilityTypeName;
    bool determinated = false;

private:
    void OnStart() override;
    std::string InfoText() override;
    void Determine();
    std::string HeldAbilityText() const;
};

}  // namespace kelbot::tasks
