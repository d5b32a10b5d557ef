/*
 * Makes itself the current checkpoint when a player enters, and on respawn places the player
 * before telling its listeners.
 */
#include "character/level/check_point.hpp"

#include "character/actor/character.hpp"
#include "character/level/level_manager.hpp"
#include "engine/physics/collider_2d.hpp"

namespace kelbot {

ENGINE_TYPE(CheckPoint, Component) { type.FIELD(FacingDirection).FIELD(ModelGizmo); }

void CheckPoint::SpawnPlayer(Character& player) {
    player.RespawnAt(GetTransform(), FacingDirection);
    // Walks by index and rereads the size, so a listener may register another one during the call.
    for (std::size_t i = 0; i < _listeners.size(); ++i) {
        if (_listeners[i]) _listeners[i]->OnPlayerRespawn(*this, player);
    }
}

void CheckPoint::OnTriggerEnter(Collider2D& other) {
    const Character* character = other.GetComponent<Character>();
    if (character && character->IsPlayer()) LevelManager::Instance()->SetCurrentCheckpoint(this);
}

}  // namespace kelbot
