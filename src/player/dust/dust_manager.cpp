/*
 * Keeps a list of pieces in spawn order, a running count of the visible ones and a list of flights
 * for each sweeper, all three changed only by the message handlers. The constructor reserves room
 * and subscribes, so nothing sent before it runs is recorded. Queries look at the list through a
 * filter that hides destroyed and inactive pieces, while the total count does not. The flight
 * handlers also pass the news on to the sweeper concerned.
 */
#include "player/dust/dust_manager.hpp"

#include "util/maths/bool_util.hpp"

namespace kelbot {
namespace {

constexpr int FlightListCapacity = 64;

// Squared distances sort in the same order as real ones and need no root; limits must be squared
// to match.
float SqrDistance(const Dust& dust, Vector3 position) {
    return (dust.GetTransform().Position() - position).SqrLength();
}

}  // namespace

// The registry learns only from messages, so it must be listening before the first is sent.
ENGINE_PHASE(RunBegin, CreateDustManager) { DustManager::Instance(); }

DustManager* DustManager::Instance() { return &RunState<DustManager>::Get(); }

DustManager::DustManager() {
    allDust.reserve(ALL_DUST_TARGET_CAPACITY);
    EventMessageManager::StartSubscribe<DustSpawnEventMessage>(this);
    EventMessageManager::StartSubscribe<DustDespawnEventMessage>(this);
    EventMessageManager::StartSubscribe<DustVisibleChangedEventMessage>(this);
    EventMessageManager::StartSubscribe<DustStartSweptEventMessage>(this);
    EventMessageManager::StartSubscribe<DustEndSweptEventMessage>(this);
    EventMessageManager::StartSubscribe<DustSweptSuccessEventMessage>(this);
    EventMessageManager::StartSubscribe<DustSweptFailedEventMessage>(this);
}

void DustManager::GetValids(DustList& results) const { std::ranges::copy(GetValids(), std::back_inserter(results)); }

Dust* DustManager::GetNearest(Vector3 position) const {
    // Held in a variable because min_element gives back no usable iterator for a temporary view.
    // On a tie the piece spawned first wins.
    auto valids = GetValids();
    const auto nearest =
        std::ranges::min_element(valids, {}, [&](const Ref<Dust>& dust) { return SqrDistance(*dust, position); });
    return nearest == valids.end() ? nullptr : (*nearest).Get();
}

DustManager::DustList DustManager::GetNearests(Vector3 position, int maxCount, float maxRange,
                                               const Predicate& preFilter, const Predicate& postFilter) const {
    DustList results;
    GetNearests(results, position, maxCount, maxRange, preFilter, postFilter);
    return results;
}

// Replaces what `results` held, whereas `GetValids` appends. An empty filter lets the piece
// through. The range is exclusive: a piece exactly `maxRange` away is left out.
void DustManager::GetNearests(DustList& results, Vector3 position, int maxCount, float maxRange,
                              const Predicate& preFilter, const Predicate& postFilter) const {
    const auto passes = [](const Predicate& filter, const Dust& dust) {
        return filter ? filter(dust) : DefaultDustFilter(dust);
    };
    const auto sqrDistance = [&](const Ref<Dust>& dust) { return SqrDistance(*dust, position); };

    results.clear();
    for (const Ref<Dust>& dust : GetValids()) {
        if (passes(preFilter, *dust) && sqrDistance(dust) < maxRange * maxRange) results.push_back(dust);
    }
    // Stable, so pieces at equal distance stay in spawn order.
    std::ranges::stable_sort(results, {}, sqrDistance);
    // A negative `maxCount` is taken as zero, because as an unsigned size it would be huge.
    if (std::ssize(results) > maxCount) results.resize(std::max(maxCount, 0));
    // Runs after the cut, and the gaps are not filled. With five pieces in range, a `maxCount` of
    // 3 and one winner rejected, two come back even if the fourth would pass.
    std::erase_if(results, [&](const Ref<Dust>& dust) { return !passes(postFilter, *dust); });
}

void DustManager::OnEvent(DustSpawnEventMessage message) { allDust.emplace_back(message.dust); }

void DustManager::OnEvent(DustDespawnEventMessage message) {
    // A message without a piece removes one entry whose target is gone. One entry goes per
    // message, and erasing in place keeps the spawn order.
    const Dust* const gone = message.dust;
    const auto entry = gone ? std::ranges::find_if(allDust, [&](const Ref<Dust>& dust) { return Refers(dust, *gone); })
                            : std::ranges::find(allDust, nullptr);
    if (entry != allDust.end()) allDust.erase(entry);
}

void DustManager::OnEvent(DustVisibleChangedEventMessage message) {
    // Nothing recounts the visible pieces, so the total holds only while each change is announced
    // once.
    countInScreen += BoolUtil::ToIntMinus1Plus1(message.dust->visible());
}

void DustManager::OnEvent(DustStartSweptEventMessage message) {
    if (!message.sweeper) return;
    // Listed before the sweeper hears of it, so a count taken inside `OnSweepStart` includes this
    // flight.
    sweeperSwept.AddElementIfNotExists(message.sweeper, message.dust, FlightListCapacity);
    message.sweeper->OnSweepStart(*message.dust);
}

void DustManager::OnEvent(DustSweptSuccessEventMessage message) { message.sweeper->OnSweepSuccess(*message.dust); }

void DustManager::OnEvent(DustSweptFailedEventMessage message) {
    if (message.sweeper) message.sweeper->OnSweepFailed(*message.dust);
}

// The sweeper hears first and the entry goes afterwards, so a count taken inside `OnSweepEnd`
// still includes this flight. Without a sweeper there is no key to search by, so the lists of all
// destroyed sweepers are dropped together. Later ends of their flights then find nothing to
// remove.
void DustManager::OnEvent(DustEndSweptEventMessage message) {
    if (message.sweeper) {
        message.sweeper->OnSweepEnd(*message.dust);
        sweeperSwept.RemoveElementAndRemoveListIfEmpty(message.sweeper, message.dust);
        return;
    }
    // The key of every destroyed sweeper reads as empty.
    const Ref<const IDustSweeper> destroyed;
    while (sweeperSwept.ContainsKey(destroyed)) sweeperSwept.Remove(destroyed);
}

}  // namespace kelbot
