#pragma once

#include "character/physics/trigger_relays.hpp"
#include "engine/physics/collider_2d.hpp"
#include "player/dust/dust.hpp"

namespace kelbot {

/// What the hero's and the robot's sweeping abilities share: the list of the pieces in the sweep area, and the step
/// that sends the nearest ones in sight on their way.
class DustVacuum : public IDustSweeper,
                   public IEventMessageSubscriber<DustSpawnEventMessage>,
                   public IEventMessageSubscriber<DustDespawnEventMessage> {
public:
    /// A piece with its squared distance from the nozzle's anchor.
    struct DustSqrMagnitude {
        static DustSqrMagnitude CreateInstance() { return {}; }
        static bool OrderBySqrMagnitude(const DustSqrMagnitude& a, const DustSqrMagnitude& b) {
            return a.sqrMagnitude < b.sqrMagnitude;
        }

        void Set(Dust* piece, const Transform& other);

        Ref<Dust> dust;
        float sqrMagnitude = 0;
    };

    void OnSweepStart(Dust&) override {}
    void OnSweepEnd(Dust&) override {}
    void OnSweepFailed(Dust&) override {}
    Vector3 ControlPosition() const override { return sweepingControlPosition->Position(); }
    Vector3 NozzlePosition() const override { return nozzlePosition->Position(); }
    Vector3 DistanceRootPosition() const override { return NozzlePosition(); }

    void OnEvent(DustSpawnEventMessage message) override;
    void OnEvent(DustDespawnEventMessage message) override;

    bool IsSweepingAnyDust() const;

    /// Rays start here, and distances are measured from here.
    Ref<Transform> sweepNozzleAnchor;
    Ref<Transform> nozzlePosition;
    Ref<Transform> sweepingControlPosition;
    /// How far the nozzle sees.
    float sweepRange = 8;
    /// The rate, and also the most pieces that may be in flight.
    int dustSweepPerSecond = 3;
    /// Less the pieces in flight, the most that one step looks at.
    int maxSweepableDustCount = 256;
    bool ignoreWall = false;
    std::vector<Ref<Collision2DEventBypass>> sweepAreaTriggerEventBypasses;
    /// With `filter`, these find a piece that is spawned inside the area.
    std::vector<Ref<Collider2D>> sweepAreaCollider2Ds;
    ContactFilter2D filter;

    /// In order of arrival.
    std::vector<Ref<Dust>> dustsInSweepArea;

protected:
    template <class Ability>
    static void DescribeVacuum(Type<Ability>& type) {
        type.FIELD(sweepNozzleAnchor).FIELD(nozzlePosition).FIELD(sweepingControlPosition);
        type.FIELD(sweepRange).FIELD(dustSweepPerSecond).FIELD(maxSweepableDustCount).FIELD(ignoreWall);
        type.FIELD(sweepAreaTriggerEventBypasses).FIELD(sweepAreaCollider2Ds).FIELD(filter);
        type.READABLE(IsSweepingAnyDust);
    }

    /// Both say whether the list changed. Null is ignored.
    static bool AddOnce(std::vector<Ref<Dust>>& list, Dust* dust);
    static bool Remove(std::vector<Ref<Dust>>& list, const Dust* dust);

    void StartWatchingSweepArea();
    void StopWatchingSweepArea();
    /// Whether a piece that has just been spawned lies in one of the colliders.
    bool IsSpawnedInside(const Dust& dust, const std::vector<Ref<Collider2D>>& area);
    /// Runs one fixed step, and returns how many flights it started.
    int Sweep();

private:
    static constexpr int MaxRayHits = 20;

    void OnSweepAreaEnter(Collider2D& own, Collider2D& other);
    void OnSweepAreaExit(Collider2D& own, Collider2D& other);
    std::span<const DustSqrMagnitude> RankCandidates();
    float FarSide(const Dust& dust, Vector2 origin) const;
    bool CanSee(const Dust& dust);

    /// A sweep may start while this is at least 1, and costs 1.
    float sweepInterval = 0;
    std::vector<DustSqrMagnitude> cachedDustsInSweepRange;
    std::vector<Ref<Collider2D>> cacheContacts;
    std::array<RaycastHit2D, MaxRayHits> cachedHits;
};

}  // namespace kelbot
