#pragma once

#include "util/prelude.hpp"

namespace kelbot {

/// A propeller that breeze shots spin up. It turns and slows by the frame, so also while the game is paused.
class Fan : public Component {
public:
    static constexpr float MIN_ROTATION_POWER = 0.5f;

    static void Describe(Type<Fan>& type);

    /// Degrees a frame.
    float CurrentRotationPower() const { return power; }
    void SetCurrentRotationPower(float value) { power = value; }
    float MaxRotationPower() const { return m_MaxPower; }

    float m_MaxPower = 45;
    /// For each shot.
    float m_AddPower = 10;
    /// The share of the power that is lost each frame.
    float m_Timer = 0.05f;

private:
    void OnFrame() override;
    void OnTriggerEnter(Collider2D& other) override;

    float power = 0;
};

}  // namespace kelbot
