/*
 * Takes the object out of play on a kill and returns it through Revive, whether the timer or a
 * respawning player asks; stopping the pending timer first keeps one kill from causing two
 * revivals.
 */
#include "character/health/auto_respawn.hpp"

#include "character/health/health.hpp"

namespace kelbot {

ENGINE_TYPE(AutoRespawn, Component) { type.FIELD(AutoRespawnDuration).OPERATION(Kill).OPERATION(Revive); }

void AutoRespawn::Kill() {
    GetObject().SetActive(false);
    pendingRevive.Stop();
    if (AutoRespawnDuration > 0) pendingRevive = CallAfter(AutoRespawnDuration, [this] { Revive(); });
}

void AutoRespawn::Revive() {
    pendingRevive.Stop();
    GetObject().SetActive(true);
    if (Health* health = GetComponent<Health>()) health->Revive();
}

void AutoRespawn::OnPlayerRespawn(CheckPoint&, Character&) { Revive(); }

}  // namespace kelbot
