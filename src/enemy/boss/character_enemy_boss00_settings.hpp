#pragma once

#include "util/prelude.hpp"

namespace kelbot {

/// The boss's numbers. Times are in seconds, and the ids are those of the arena's zones and remote spawners.
class CharacterEnemyBoss00Settings : public Component {
public:
    static void Describe(Type<CharacterEnemyBoss00Settings>& type);

    const std::string& GetBossNameTranslated() const { return bossName; }

    std::string bossName = "テストのボス";
    /// Degrees a second.
    float berryCannonRotateSpeed = 1;
    /// Degrees.
    float berryCannonAngleErrorAcceptance = 0.01f;

    int introStartZoneId = 0;
    int leftZoneId = 0;
    int centerZoneId = 0;
    int rightZoneId = 0;

    float highJumpHeight = 7.5f;
    float middleJumpHeight = 6;
    float lowJumpHeight = 5;
    float longJumpTime = 3;
    float middleJumpTime = 3;
    float shortJumpTime = 1.5f;

    int stoneFallJumpRepeat = 3;
    float stoneFallJumpInterval = 0.25f;
    float stoneFallJumpHeight = 1;
    float stoneFallJumpTime = 0.5f;
    int stoneSpawnCount = 3;

    float cameraEarthShakeTime = 1;
    Vector3 cameraEarthShakeVector{0, 0.25f, 0};
    float cameraEarthShakeDumpingMaxDistance = 10;
    /// The shake's strength by closeness: read at 1 for a hero at the boss, and at 0 for one at the maximum distance.
    Curve cameraEarthShakeDumpingCurve;

    int leftStoneRemoteSpawnerId = 0;
    int centerStoneRemoteSpawnerId = 0;
    int rightStoneRemoteSpawnerId = 0;

    /// From the defeat to the final burst.
    float deathAnimationTime = 5;
};

}  // namespace kelbot
