#pragma once

#include "character/level/check_point.hpp"

namespace kelbot {

/// Brings a killed object back: after a while, or when the player respawns at a check point it is assigned to.
class AutoRespawn : public Component, public Respawnable {
public:
    static void Describe(Type<AutoRespawn>& type);

    void Kill();
    void Revive();
    void OnPlayerRespawn(CheckPoint& checkPoint, Character& player) override;

    /// Seconds; with 0 it waits for the player.
    float AutoRespawnDuration = 0;

private:
    RoutineHandle pendingRevive;
};

}  // namespace kelbot
