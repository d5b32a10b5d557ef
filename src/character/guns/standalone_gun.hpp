#pragma once

#include "character/guns/gun_base.hpp"

namespace kelbot {

/// A gun with no owner, which fires while the shoot button is held.
class StandaloneGun : public Component {
public:
    /// A shot that waits for its delay.
    struct ShootTask {
        bool isValid = false;
        int index = -1;
        float delay = 0;
        float timePassed = 0;
    };

    static void Describe(Type<StandaloneGun>& type);

    Ref<ProjectileSpawner> spawner;
    Ref<SpawnPointGroup> spawnPointGroup;
    float interval = 1;
    float intervalRemain = 0;
    bool doFire = false;
    bool keepFire = false;

private:
    void OnFrame() override;
    void OnFixedStep() override;
};

/// Works a gun that no character carries, from the input or from a flag.
class StandaloneGunner : public Component {
public:
    static void Describe(Type<StandaloneGunner>& type);

    Ref<GunBase> gun;
    bool isAI = false;
    bool aiTrigger = false;

private:
    void OnStart() override;
    void OnFrame() override;
    void OnFixedStep() override { gun->OnFixedUpdate(); }
};

}  // namespace kelbot
