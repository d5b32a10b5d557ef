/*
 * Keeps the robot's blackboard informed of whether a marker stands and where. Spawn listens for
 * the timeout and shows the object, Initialization starts the lifetime and raises the flag, fixed
 * steps refresh the position, and Despawn undoes this when time runs out.
 */
#include "player/hero/kelbot_attract_marker.hpp"

#include "engine/graph/graph_owner.hpp"
#include "player/hero/character_dodaz.hpp"
#include "player/robot/character_kelbot.hpp"
#include "util/components/lifetime.hpp"

namespace kelbot {

ENGINE_TYPE(KelbotAttractMarker, Component) { type.FIELD(lifetime).FIELD(owner); }

void KelbotAttractMarker::SetOwner(CharacterDodaz* hero) { owner = hero; }

void KelbotAttractMarker::Initialization() {
    lifetime->Initialize();
    SetMarkerActive(true);
}

void KelbotAttractMarker::Spawn() {
    lifetime->onTimeout.Add(this, &KelbotAttractMarker::OnTimeout);
    GetObject().SetActive(true);
}

void KelbotAttractMarker::Despawn() {
    SetMarkerActive(false);
    GetObject().SetActive(false);
    // Pairs with the Add in Spawn, so a reused marker does not collect handlers.
    lifetime->onTimeout.Remove(this, &KelbotAttractMarker::OnTimeout);
}

void KelbotAttractMarker::SetMarkerActive(bool active) {
    if (Blackboard* blackboard = RobotBlackboard()) blackboard->SetValue("_MarkerActive", active);
}

void KelbotAttractMarker::SetMarkerPosition(Vector3 position) {
    if (Blackboard* blackboard = RobotBlackboard()) blackboard->SetValue("_MarkerPosition", position);
}

Blackboard* KelbotAttractMarker::RobotBlackboard() const {
    // Looked up on each call, so a robot made after the marker is found too.
    const CharacterKelbot* robot = owner ? owner->kelbot().Get() : nullptr;
    return robot && robot->behaviourTreeOwner ? robot->behaviourTreeOwner->GetBlackboard() : nullptr;
}

}  // namespace kelbot
