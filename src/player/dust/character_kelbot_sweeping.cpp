/*
 * Runs the robot's suction and keeps the list of dust in its wider scan area. Pieces join and
 * leave that list by two routes, the trigger relays and the spawn and despawn messages, and the
 * enter and exit counters move only when the list changes. Pieces that arrive at the nozzle reach
 * `OnSweepSuccess`, where three of the kinds charge a skill through `ChargeSkill`.
 */
#include "player/dust/character_kelbot_sweeping.hpp"

#include "character/actor/character_physics_2d.hpp"
#include "character/physics/trigger_relays.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/render/debug_lines.hpp"
#include "player/dust/dust_manager.hpp"
#include "player/robot/character_kelbot.hpp"
#include "util/maths/position_util.hpp"

namespace kelbot {

ENGINE_TYPE(CharacterKelbotSweeping, CharacterKelbotAbilitiy) {
    DescribeVacuum(type);
    type.FIELD(scanRange).FIELD(sweepAreaRoot).FIELD(scanAreaRoot);
    type.FIELD(scanAreaTriggerEventBypasses).FIELD(scanAreaCollider2Ds);
    type.FIELD(dustFancyStockLimit).FIELD(dustLeafStockLimit).FIELD(dustIronStockLimit);
    type.READABLE(dustTotalStockCount).READABLE(dustCoreStockCount);
    type.READABLE(dustFancyStockCount).READABLE(dustLeafStockCount).READABLE(dustIronStockCount);
}

DustManager::DustList DustManagerForAI::GetNearests(Vector3 position, const CharacterKelbotSweeping& sweeper) {
    return DustManager::Instance()->GetNearests(position, sweeper.dustSweepPerSecond, sweeper.sweepRange);
}

bool CharacterKelbotSweeping::HasAnyDustInForwardSide() const {
    const CharacterPhysics2D& robot = *characterPhysics2D();
    const Vector2 position = robot.cachedRigidbody2D()->Position();
    return std::ranges::any_of(dustsInScanArea, [&](const Ref<Dust>& dust) {
        // The list holds references, and one whose piece is gone must be passed over before its
        // position is read.
        return dust && PositionUtil::IsForwardSide(robot.IsFacingRight(), position, dust->posiiton());
    });
}

void CharacterKelbotSweeping::OnEnable() {
    CharacterKelbotAbilitiy::OnEnable();
    StartWatchingSweepArea();
    for (const auto& relay : scanAreaTriggerEventBypasses) {
        relay->onTriggerEnter2D.Add(this, &CharacterKelbotSweeping::OnScanAreaEnter);
        relay->onTriggerExit2D.Add(this, &CharacterKelbotSweeping::OnScanAreaExit);
    }
}

void CharacterKelbotSweeping::OnDisable() {
    for (const auto& relay : scanAreaTriggerEventBypasses) {
        // When a scene is taken down, a relay may go before the robot does; there is then nothing
        // left to unsubscribe from.
        if (!relay) continue;
        relay->onTriggerEnter2D.Remove(this, &CharacterKelbotSweeping::OnScanAreaEnter);
        relay->onTriggerExit2D.Remove(this, &CharacterKelbotSweeping::OnScanAreaExit);
    }
    StopWatchingSweepArea();
    CharacterKelbotAbilitiy::OnDisable();
}

void CharacterKelbotSweeping::OnScanAreaEnter(Collider2D&, Collider2D& other) {
    if (AddOnce(dustsInScanArea, other.GetComponent<Dust>())) ++scanAreaEnter;
}

void CharacterKelbotSweeping::OnScanAreaExit(Collider2D&, Collider2D& other) {
    if (Remove(dustsInScanArea, other.GetComponent<Dust>())) ++scanAreaExit;
}

void CharacterKelbotSweeping::OnEvent(DustSpawnEventMessage message) {
    // This override takes the place of the vacuum's handler, so it has to pass the message on, or
    // the vacuum would never hear of the spawn.
    DustVacuum::OnEvent(message);
    // Lists a piece that appears inside the area without waiting for a trigger callback. If one
    // follows, `AddOnce` reports no change and the counter stays.
    if (IsSpawnedInside(*message.dust, scanAreaCollider2Ds) && AddOnce(dustsInScanArea, message.dust)) ++scanAreaEnter;
}

void CharacterKelbotSweeping::OnEvent(DustDespawnEventMessage message) {
    DustVacuum::OnEvent(message);
    // A piece can despawn without leaving the area first. A trigger exit that comes afterwards
    // finds nothing to remove and is not counted.
    if (Remove(dustsInScanArea, message.dust)) ++scanAreaExit;
}

void CharacterKelbotSweeping::EarlyProcessAbility() {
    if (IsSweepingAnyDust()) {
        PlayAbilityUsedSfx();
    } else {
        StopAbilityUsedSfx();
    }
    if (DebugLines::Shown()) DrawScannedDust();
}

void CharacterKelbotSweeping::EarlyFixedProcessAbility() {
    // Without permission no new flight starts, but those under way go on, since each piece steps
    // its own flight.
    if (AbilityPermitted) Sweep();
}

void CharacterKelbotSweeping::OnSweepSuccess(Dust& dust) {
    using enum Dust::DustType;
    switch (dust.dustType) {
        case Core: ++dustCoreStockCount; break;
        case Fancy:
            ChargeSkill(dustFancyStockCount, dustFancyStockLimit, Gauge::RedStockChanged,
                        [this] { kelbot->BeginShockwave(); });
            break;
        case Leaf:
            ChargeSkill(dustLeafStockCount, dustLeafStockLimit, Gauge::GreenStockChanged,
                        [this] { kelbot->BeginInvulnerable(); });
            break;
        case Iron:
            ChargeSkill(dustIronStockCount, dustIronStockLimit, Gauge::BlueStockChanged,
                        [this] { kelbot->BeginSuperSweep(); });
            break;
        case Undef: break;
    }
    // Counts each kind, `Undef` too, which has no counter of its own.
    ++dustTotalStockCount;
}

// With a limit of 100, the 100th piece begins the skill and leaves 0, so the gauge is told 0 and
// not 1. The limit is subtracted to keep a surplus: if it drops to 60 while the count is 80, the
// next piece makes 81, begins the skill and leaves 21. The limit must be above zero, as it divides
// the count.
void CharacterKelbotSweeping::ChargeSkill(int& count, int limit, Gauge gauge, FunctionRef<void()> beginSkill) {
    if (++count >= limit) {
        beginSkill();
        count -= limit;
    }
    // A hostile robot charges and begins its skills all the same; only the progress message is
    // held back.
    if (kelbot->isHostile) return;
    DavozSkillProgressEventMessage::Trigger(gauge, static_cast<float>(count) / static_cast<float>(limit));
}

void CharacterKelbotSweeping::DrawScannedDust() const {
    for (const Ref<Dust>& dust : dustsInScanArea) {
        if (dust) DebugLines::Add(sweepNozzleAnchor->Position(), dust->GetTransform().Position());
    }
}

}  // namespace kelbot
