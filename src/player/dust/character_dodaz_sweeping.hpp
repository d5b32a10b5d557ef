#pragma once

#include "player/dust/dust_vacuum.hpp"
#include "player/hero/character_dodaz_abilitiy.hpp"

namespace kelbot {

/// The hero's vacuum. What it takes in is the stage's score and its finds.
class CharacterDodazSweeping : public CharacterDodazAbilitiy, public DustVacuum {
public:
    static void Describe(Type<CharacterDodazSweeping>& type);

    int GetTocalStocked() const { return dustTotalStockCount; }
    bool IsExistsInForwardSide(const Dust& dust) const;

    void EarlyProcessAbility() override;
    void EarlyFixedProcessAbility() override;
    void OnSweepSuccess(Dust& dust) override;

    /// Sweeps even while the ability is not permitted.
    bool alwaysSweep = true;
    /// Optional: its "Suction" rises to 1 while pieces are on their way.
    Ref<Animator> m_animator;

    /// Plain dust only: the score.
    int dustTotalStockCount = 0;
    /// Every piece, plain dust too, by its id in the collection.
    std::map<std::string, int> dustStocksByItemId;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

private:
    enum class SuctionRamp { None, Up, Down };

    static constexpr AnimatorName SUCTION = "Suction";
    /// Per frame.
    static constexpr float _SWEEP_ANIM_CSPEED = 0.2f;

    /// Flights started less flights that arrived.
    int m_sweepCount = 0;
    float m_sweepAnimCount = 0;
    SuctionRamp m_coSweepAnim = SuctionRamp::None;
};

}  // namespace kelbot
