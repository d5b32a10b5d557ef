/*
 * Declares abilities that advance a graph from the character's passes. The base maps each pass to
 * a flag and calls TickIf, which updates whatever graph Owner returns.
 */
#pragma once

#include "character/actor/character_ability.hpp"

namespace engine {
class BehaviourTreeOwner;
class StateGraphOwner;
class GraphOwner;
}  // namespace engine

namespace kelbot {

/// Runs a behaviour graph from its character's passes. Disabling it stops the graph for good.
class CharacterGraphTicker : public CharacterAbility {
public:
    static void Describe(Type<CharacterGraphTicker>& type);

    void EarlyFixedProcessAbility() override { TickIf(executeOnEarlyFixedUpdate); }
    void LateFixedProcessAbility() override { TickIf(executeOnLateFixedUptate); }

    // The two flags are independent: the defaults give one update per fixed step, and setting both
    // gives two.
    bool executeOnEarlyFixedUpdate = true;
    bool executeOnLateFixedUptate = false;

protected:
    void OnDisable() override;

    // Returns the subclass's own typed reference as the common base type. The base code asks again
    // on each use, so a reassigned field takes effect at the next tick.
    virtual Ref<GraphOwner> Owner() const = 0;
    void StartGraph();
    void TickIf(bool wanted);
};

class CharacterUpdateBehaviourTree : public CharacterGraphTicker {
public:
    static void Describe(Type<CharacterUpdateBehaviourTree>& type);

    void Initialization() override;

    Ref<BehaviourTreeOwner> behaviourTreeOwner;

private:
    Ref<GraphOwner> Owner() const override;
};

class CharacterUpdateFSM : public CharacterGraphTicker {
public:
    static void Describe(Type<CharacterUpdateFSM>& type);

    void Initialization() override;
    // This pass runs per frame rather than per fixed step, so its ticks come on top of those of
    // the inherited flags.
    void LateProcessAbility() override { TickIf(executeOnLateUpdate); }

    void TriggerState(const std::string& stateName);
    std::string CurrentRootStateName() const;
    std::string CurrentDeepStateName() const;
    std::string PreviousRootStateName() const;
    std::string PreviousDeepStateName() const;

    Ref<StateGraphOwner> fsmOwner;
    bool executeOnLateUpdate = false;

private:
    Ref<GraphOwner> Owner() const override;
};

}  // namespace kelbot
