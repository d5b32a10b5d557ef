/*
 * Drives a behaviour tree from this component's own lifecycle, enabling its owner before starting
 * it and stopping it before disabling it.
 */
#include "behaviour/hosts/behaviour_tree_owner_fixed_update.hpp"

namespace kelbot {

ENGINE_TYPE(BehaviourTreeOwnerFixedUpdate, Component) { type.FIELD(agent); }

void BehaviourTreeOwnerFixedUpdate::OnEnable() {
    agent->SetEnabled(true);
    agent->StartBehaviour(false);
}

void BehaviourTreeOwnerFixedUpdate::OnFixedStep() { agent->UpdateBehaviour(); }

void BehaviourTreeOwnerFixedUpdate::OnDisable() {
    // The tree's owner may already be gone when this is disabled, for instance during teardown.
    if (!agent) return;
    agent->StopBehaviour(true);
    agent->SetEnabled(false);
}

}  // namespace kelbot
