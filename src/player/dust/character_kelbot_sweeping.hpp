#pragma once

#include "core/contracts/robot_messages.hpp"
#include "player/dust/dust_vacuum.hpp"
#include "player/robot/character_kelbot_abilitiy.hpp"

namespace kelbot {

/// The robot's vacuum. What it takes in scores nothing, but charges its three skills. A wider scan area tells its
/// behaviour graph where there is dust.
class CharacterKelbotSweeping : public CharacterKelbotAbilitiy, public DustVacuum {
public:
    static void Describe(Type<CharacterKelbotSweeping>& type);

    bool HasAnyDustInScanRange() const { return !dustsInScanArea.empty(); }
    bool HasAnyDustInForwardSide() const;

    void EarlyProcessAbility() override;
    void EarlyFixedProcessAbility() override;
    void OnSweepSuccess(Dust& dust) override;
    void OnEvent(DustSpawnEventMessage message) override;
    void OnEvent(DustDespawnEventMessage message) override;

    /// Only stored: the colliders decide what is scanned.
    float scanRange = 5;
    /// The super sweep scales and turns this.
    Ref<Transform> sweepAreaRoot;
    Ref<Transform> scanAreaRoot;
    std::vector<Ref<Collision2DEventBypass>> scanAreaTriggerEventBypasses;
    std::vector<Ref<Collider2D>> scanAreaCollider2Ds;
    /// The pieces that a shockwave, an invulnerability and a super sweep cost.
    int dustFancyStockLimit = 100;
    int dustLeafStockLimit = 100;
    int dustIronStockLimit = 100;

    /// In order of arrival.
    std::vector<Ref<Dust>> dustsInScanArea;
    int scanAreaEnter = 0;
    int scanAreaExit = 0;
    int dustTotalStockCount = 0;
    int dustCoreStockCount = 0;
    /// Progress towards the next skill.
    int dustFancyStockCount = 0;
    int dustLeafStockCount = 0;
    int dustIronStockCount = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    using Gauge = DavozSkillProgressEventMessage::EventType;

    void OnScanAreaEnter(Collider2D& own, Collider2D& other);
    void OnScanAreaExit(Collider2D& own, Collider2D& other);
    void ChargeSkill(int& count, int limit, Gauge gauge, FunctionRef<void()> beginSkill);
    void DrawScannedDust() const;
};

}  // namespace kelbot
