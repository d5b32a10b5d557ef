/*
 * Starts a behaviour graph when its ability is initialized, advances it from the character's
 * passes and stops it when the ability is disabled. The shared base does this through the virtual
 * Owner, so a subclass only has to say which graph it holds and when to start it.
 */
#include "character/actor/graph_tickers.hpp"

#include "engine/graph/graph_owner.hpp"

namespace kelbot {

ENGINE_TYPE(CharacterGraphTicker, CharacterAbility) {
    type.FIELD(executeOnEarlyFixedUpdate).FIELD(executeOnLateFixedUptate);
}

ENGINE_TYPE(CharacterUpdateBehaviourTree, CharacterGraphTicker) { type.FIELD(behaviourTreeOwner); }

ENGINE_TYPE(CharacterUpdateFSM, CharacterGraphTicker) {
    type.FIELD(fsmOwner).FIELD(executeOnLateUpdate).OPERATION(TriggerState);
    type.READABLE(CurrentRootStateName).READABLE(CurrentDeepStateName);
    type.READABLE(PreviousRootStateName).READABLE(PreviousDeepStateName);
}

void CharacterGraphTicker::StartGraph() { Owner()->StartBehaviour(false); }

void CharacterGraphTicker::TickIf(bool wanted) {
    // The owner is touched only when the tick is wanted, and it must be assigned by then.
    if (wanted) Owner()->UpdateBehaviour();
}

void CharacterGraphTicker::OnDisable() {
    CharacterAbility::OnDisable();
    // Disabling can happen with no owner assigned or with the graph not running, so both are
    // checked first.
    if (Owner() && Owner()->IsRunning()) Owner()->StopBehaviour(true);
}

Ref<GraphOwner> CharacterUpdateBehaviourTree::Owner() const { return behaviourTreeOwner; }

void CharacterUpdateBehaviourTree::Initialization() {
    // The tree starts before the base initialization, whereas the state graph below starts after
    // it.
    StartGraph();
    CharacterAbility::Initialization();
}

Ref<GraphOwner> CharacterUpdateFSM::Owner() const { return fsmOwner; }

void CharacterUpdateFSM::Initialization() {
    CharacterAbility::Initialization();
    StartGraph();
}

// This and the name getters forward straight to fsmOwner, which must be assigned before they are
// called.
void CharacterUpdateFSM::TriggerState(const std::string& stateName) { fsmOwner->TriggerState(stateName); }
std::string CharacterUpdateFSM::CurrentRootStateName() const { return fsmOwner->CurrentRootStateName(); }
std::string CharacterUpdateFSM::CurrentDeepStateName() const { return fsmOwner->CurrentDeepStateName(); }
std::string CharacterUpdateFSM::PreviousRootStateName() const { return fsmOwner->PreviousRootStateName(); }
std::string CharacterUpdateFSM::PreviousDeepStateName() const { return fsmOwner->PreviousDeepStateName(); }

}  // namespace kelbot
