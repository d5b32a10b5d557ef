/*
 * Tracks the dust in the sweep area and, step by step, starts flights for the nearest pieces. The
 * list is fed from two sides: trigger relays report what crosses the border, and spawn and despawn
 * messages report what appears or vanishes inside. `Sweep` first checks its rate and limits, then
 * ranks the list by distance and casts a ray at the candidates until its allowance is spent.
 */
#include "player/dust/dust_vacuum.hpp"

#include "character/physics/physics_2d_util.hpp"
#include "engine/physics/box_collider_2d.hpp"
#include "engine/physics/physics_2d.hpp"
#include "player/dust/dust_manager.hpp"
#include "util/collections/array_sort_algorithm.hpp"
#include "util/layers/layer_masks.hpp"

namespace kelbot {

void DustVacuum::DustSqrMagnitude::Set(Dust* piece, const Transform& other) {
    dust = piece;
    sqrMagnitude = (piece->GetTransform().Position() - other.Position()).SqrLength();
}

bool DustVacuum::IsSweepingAnyDust() const { return DustManager::Instance()->GetSweepingDustCount(this) > 0; }

// A piece can be reported both by a relay and by its spawn message; the search keeps it in the
// list once.
bool DustVacuum::AddOnce(std::vector<Ref<Dust>>& list, Dust* dust) {
    const auto listed = [dust](const Ref<Dust>& entry) { return DustManager::Refers(entry, *dust); };
    // The null test must come first, because `listed` dereferences the piece.
    if (!dust || std::ranges::any_of(list, listed)) return false;
    list.emplace_back(dust);
    return true;
}

bool DustVacuum::Remove(std::vector<Ref<Dust>>& list, const Dust* dust) {
    return dust &&
           std::erase_if(list, [dust](const Ref<Dust>& entry) { return DustManager::Refers(entry, *dust); }) > 0;
}

void DustVacuum::StartWatchingSweepArea() {
    EventMessageUtil::StartEventMessageSubscribe<DustDespawnEventMessage>(this);
    EventMessageUtil::StartEventMessageSubscribe<DustSpawnEventMessage>(this);
    for (const auto& relay : sweepAreaTriggerEventBypasses) {
        relay->onTriggerEnter2D.Add(this, &DustVacuum::OnSweepAreaEnter);
        relay->onTriggerExit2D.Add(this, &DustVacuum::OnSweepAreaExit);
    }
}

void DustVacuum::StopWatchingSweepArea() {
    for (const auto& relay : sweepAreaTriggerEventBypasses) {
        if (!relay) continue;
        relay->onTriggerEnter2D.Remove(this, &DustVacuum::OnSweepAreaEnter);
        relay->onTriggerExit2D.Remove(this, &DustVacuum::OnSweepAreaExit);
    }
    EventMessageUtil::EndEventMessageSubscribe<DustSpawnEventMessage>(this);
    EventMessageUtil::EndEventMessageSubscribe<DustDespawnEventMessage>(this);
}

void DustVacuum::OnSweepAreaEnter(Collider2D&, Collider2D& other) {
    AddOnce(dustsInSweepArea, other.GetComponent<Dust>());
}

void DustVacuum::OnSweepAreaExit(Collider2D&, Collider2D& other) {
    Remove(dustsInSweepArea, other.GetComponent<Dust>());
}

void DustVacuum::OnEvent(DustSpawnEventMessage message) {
    if (IsSpawnedInside(*message.dust, sweepAreaCollider2Ds)) AddOnce(dustsInSweepArea, message.dust);
}

void DustVacuum::OnEvent(DustDespawnEventMessage message) { Remove(dustsInSweepArea, message.dust); }

bool DustVacuum::IsSpawnedInside(const Dust& dust, const std::vector<Ref<Collider2D>>& area) {
    if (dust.state != Dust::StateID::Normal) return false;
    const Collider2D* const box = dust.boxCollider2D;
    return box && std::ranges::any_of(area, [&](const Ref<Collider2D>& collider) {
        return collider->Overlaps(*box, filter);
    });
}

int DustVacuum::Sweep() {
    // Allowance grows only while it is below 1, so an idle vacuum does not save up for a later
    // rush. At 3 a second and steps of 0.02 s it gains 0.06 a step and passes 1 at the 17th; the
    // flight then leaves 0.02.
    if (sweepInterval < 1) sweepInterval += Time::FixedDelta() * static_cast<float>(dustSweepPerSecond);
    const int inFlight = DustManager::Instance()->GetSweepingDustCount(this);
    const int free = maxSweepableDustCount - inFlight;
    int started = 0;
    // `inFlight` is read once, before the loop, so the flights of this step are added through
    // `started`.
    const auto mayStart = [&] { return sweepInterval >= 1 && inFlight + started < dustSweepPerSecond; };
    // `std::views::take` needs a count that is not negative, so a full vacuum has to leave here.
    if (!mayStart() || free <= 0) return 0;

    // The loop walks ranked copies, so a message that changes `dustsInSweepArea` meanwhile would
    // not disturb it. Candidates that are skipped below still use up the `free` places.
    for (const DustSqrMagnitude& candidate : RankCandidates() | std::views::take(free)) {
        Dust& dust = *candidate.dust;
        // The ray is cast last, and just for pieces that can be swept; `ignoreWall` saves it
        // altogether.
        if (!dust.CanSweep() || !(ignoreWall || CanSee(dust))) continue;
        dust.StartSwept(this);
        sweepInterval -= 1;
        ++started;
        if (!mayStart()) break;
    }
    return started;
}

std::span<const DustVacuum::DustSqrMagnitude> DustVacuum::RankCandidates() {
    // A piece destroyed while the ability was disabled went unheard.
    std::erase(dustsInSweepArea, nullptr);
    const std::size_t count = dustsInSweepArea.size();
    // The cache grows but does not shrink. Entries past `count` are left from earlier steps, which
    // is why only the first `count` are filled, sorted and returned. The span holds until the next
    // call.
    if (cachedDustsInSweepRange.size() < count)
        cachedDustsInSweepRange.resize(count, DustSqrMagnitude::CreateInstance());

    const std::span candidates = std::span(cachedDustsInSweepRange).first(count);
    for (std::size_t i = 0; i < count; ++i) candidates[i].Set(dustsInSweepArea[i], *sweepNozzleAnchor);
    std::ranges::sort(candidates, DustSqrMagnitude::OrderBySqrMagnitude);
    return candidates;
}

/// How far the look must go to reach every point of the piece's collider; the range with no collider.
float DustVacuum::FarSide(const Dust& dust, Vector2 origin) const {
    if (!dust.boxCollider2D) return sweepRange;
    const Bounds bounds = dust.boxCollider2D->WorldBounds();
    // Takes the farther side of the box on each axis. From an origin at (0, 0), a box from (2, -3)
    // to (4, 1) gives (4, 3), so a length of 5 and a look of 5.1, if `sweepRange` allows it.
    const Vector2 nearMin = Vector2(bounds.Min()) - origin, nearMax = Vector2(bounds.Max()) - origin;
    const Vector2 farthest(std::max(std::abs(nearMin.x), std::abs(nearMax.x)),
                           std::max(std::abs(nearMin.y), std::abs(nearMax.y)));
    // The margin is far beyond any rounding of the way to the piece.
    return std::min(sweepRange, farthest.Length() + 0.1f);
}

/// Other dust does not block the view; anything else does. What lies beyond the piece cannot hide it, so the look
/// ends at its far side: the hits up to the piece's own are the same as over the whole range.
bool DustVacuum::CanSee(const Dust& dust) {
    const Vector3 origin = sweepNozzleAnchor->Position();
    const Vector2 direction = (dust.GetTransform().Position() - origin).Normalized();
    const int count = Physics2D::Raycast(origin, direction, cachedHits, FarSide(dust, origin),
                                         LayerMasks::PlatformAndMovingObjects());
    // The loop below decides at the first hit that is not other dust, so the hits must be in order
    // of distance.
    ArraySortAlgorithm::InsertionSort(cachedHits, 0, count, [](const RaycastHit2D& a, const RaycastHit2D& b) {
        return RaycastHit2DComparer::ByDistance::Default.Compare(a, b);
    });

    for (const RaycastHit2D& hit : std::span(cachedHits).first(count)) {
        if (!hit.collider) continue;
        const Dust* const seen = hit.collider->GetComponent<Dust>();
        // The piece itself gives true, a hit without `Dust` is an obstacle and gives false, and
        // another piece lets the search go on.
        if (!seen || seen == &dust) return seen != nullptr;
    }
    // Reached when the ray met nothing that decides, as with a piece whose collider begins beyond
    // `sweepRange`.
    return false;
}

}  // namespace kelbot
