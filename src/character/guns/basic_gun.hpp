#pragma once

#include "character/guns/gun_base.hpp"

namespace kelbot {

/// Shoots at most once an interval. Its trigger lasts for one fixed step.
class BasicGun : public GunBase, public IReloadableGun {
public:
    /// What the shoot button must do: go down, be held, go up, or go either way.
    enum class TriggerAction { Single, Repeat, Release, Binary };

    static void Describe(Type<BasicGun>& type);

    void OnPlayerUpdate() override;
    void OnFixedUpdate() override;
    void SetTrigger(bool value) override { trigger = value; }
    float GetReloadProgress() const override { return interval == 0 ? 1 : (interval - intervalRemain) / interval; }
    bool IsReloading() const override { return intervalRemain > 0; }

    TriggerAction triggerAction = TriggerAction::Single;
    /// Seconds.
    float interval = 1;
    float intervalRemain = 0;
    /// Asks for one shot in the next fixed step, whatever the interval.
    bool doShoot = false;

protected:
    bool trigger = false;
};

}  // namespace kelbot
