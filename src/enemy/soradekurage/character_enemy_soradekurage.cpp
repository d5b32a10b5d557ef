/*
 * Joins the shared jellyfish behaviour to a component that signals through the blackboard of a
 * behaviour tree. Touches and health events are hooked up on enable and unhooked on disable, and
 * each frame swells the body and bursts it once the death is complete.
 */
#include "enemy/soradekurage/character_enemy_soradekurage.hpp"

#include "character/actor/character_utility.hpp"
#include "character/movement/character_physics_2d_fly.hpp"
#include "character/physics/trigger_relays.hpp"
#include "character/sensors/physics_2d_sensor_base.hpp"
#include "enemy/base/character_enemy.hpp"
#include "enemy/base/enemy_sounds.hpp"
#include "engine/graph/graph_owner.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "player/dust/dust_spawner2.hpp"

namespace kelbot {

ENGINE_TYPE(CharacterEnemySoradekurage, Component) {
    type.FIELD(behaviourTreeOwner).FIELD(maxCatchDustCount);
    DescribeJellyfish(type);
}

void CharacterEnemySoradekurage::OnEnable() {
    Connect(*this, behaviourTreeOwner->GetBlackboard());
    health->OnHit.Add(this, &CharacterEnemySoradekurage::OnHit);
    health->OnDeath.Add(this, &CharacterEnemySoradekurage::OnDeath);
}

void CharacterEnemySoradekurage::OnDisable() {
    Disconnect(*this);
    // The health component may be gone before this one during teardown, and then there is nothing
    // to unhook from.
    if (!health) return;
    health->OnHit.RemoveAll(this);
    health->OnDeath.RemoveAll(this);
}

void CharacterEnemySoradekurage::OnFrame() {
    Swell();
    // Comes last, because it destroys the object.
    if (IsDeadComplete()) Burst(*this);
}

void CharacterEnemySoradekurage::OnApproach(Collider2D& other) {
    // This runs on entry and again while the touch lasts, so the approach is reported repeatedly.
    // Unlike the rope thrower, it asks for no line of sight.
    if (CheckTag::IsPlayerTag(other)) ReportApproach();
}

void CharacterEnemySoradekurage::OnHit() { PlayHitSoundIfAlive(*health); }

void CharacterEnemySoradekurage::OnDeath() { PlayEnemySound(SoundIndex::SE_ENEMY_JELLYFISH_BURST); }

}  // namespace kelbot
