#pragma once

#include "stage/signals/signal.hpp"

namespace engine {
class Animator;
}

namespace kelbot {

class RailPlatform;
class WeightSwitch;

/// Shows a fan as running or as broken.
class StageGimmickFan : public Component {
public:
    static constexpr std::string_view BrokenAnimationName = "broken";
    static constexpr std::string_view LoopAnimationName = "loop";

    static void Describe(Type<StageGimmickFan>& type);

    bool DefaultIsBroken() const { return _defaultIsBroken; }
    void SetDefaultIsBroken(bool broken) { _defaultIsBroken = broken; }

    /// Does nothing unless the animator is ready.
    void SetBroken(bool isBroken);
    void ApplyDefault() { SetBroken(DefaultIsBroken()); }
    bool IsAnimatorReady() const;

    Ref<Animator> animator;

private:
    void OnStart() override { ApplyDefault(); }

    bool _defaultIsBroken = false;
};

/// Turns a rail platform's gear, opens its doors at the ends, and swings it in the wind and when it is bumped.
class StageGimmickRailPlatform : public Component {
public:
    static constexpr int BASE_LAYER_INDEX = 0;
    static constexpr int SWING_ONCE_LAYER_INDEX = 2;
    /// The speed of impact beyond which it swings.
    static constexpr float COLLISION_MAGNITUDE = 5;

    static void Describe(Type<StageGimmickRailPlatform>& type);

    Ref<RailPlatform> railPlatform;
    Ref<Animator> animator;
    /// Passes of the gear's animation a frame, for each unit of speed.
    float animatorGearSpeedScale = 1;
    float animatorGearProgress = 0;
    bool autoDoor = true;
    bool touchingWind = false;

private:
    void OnFrame() override;
    void OnFixedStep() override;
    void OnTriggerEnter(Collider2D& other) override { FeelWind(other); }
    void OnTriggerStay(Collider2D& other) override { FeelWind(other); }
    void OnCollisionEnter(const Collision2D& collision) override;

    void FeelWind(const Collider2D& other);
};

/// Shows whether a weight switch is pressed.
class StageGimmickWeightSwitch : public Component, public ISignalEventReceiveListener {
public:
    static void Describe(Type<StageGimmickWeightSwitch>& type);

    /// It follows its own switch, and not the channel, which others may send on too.
    void OnSignalReceived(Signal) override {}

    Ref<WeightSwitch> weightSwitch;
    Ref<Animator> animator;

private:
    void OnEnable() override;
    void OnDisable() override;

    void Show(Signal signal);
};

}  // namespace kelbot
