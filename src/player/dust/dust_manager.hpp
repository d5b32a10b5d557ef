#pragma once

#include <ranges>

#include "player/dust/dust.hpp"
#include "util/containers/list_dictionary.hpp"

namespace kelbot {

class CharacterKelbotSweeping;

/// The registry of the dust in play and of the flights under way, kept from the dust's messages alone. It also tells
/// each sweeper how its flights go.
class DustManager : IEventMessageSubscriber<DustSpawnEventMessage>,
                    IEventMessageSubscriber<DustDespawnEventMessage>,
                    IEventMessageSubscriber<DustVisibleChangedEventMessage>,
                    IEventMessageSubscriber<DustStartSweptEventMessage>,
                    IEventMessageSubscriber<DustEndSweptEventMessage>,
                    IEventMessageSubscriber<DustSweptSuccessEventMessage>,
                    IEventMessageSubscriber<DustSweptFailedEventMessage> {
public:
    using Predicate = std::function<bool(const Dust&)>;
    using DustList = std::vector<Ref<Dust>>;

    static constexpr int ALL_DUST_TARGET_CAPACITY = 1024;

    static DustManager* Instance();
    static bool DefaultDustFilter(const Dust&) { return true; }

    int CountInWorld() const { return static_cast<int>(allDust.size()); }
    int CountInScreen() const { return countInScreen; }
    int GetSweepingDustCount(const IDustSweeper* sweeper) const { return sweeperSwept.CountElement(sweeper); }

    /// The pieces that exist and are active, in the order spawned. Do not spawn or despawn while walking the view.
    auto GetValids() const { return allDust | std::views::filter(IsValid); }
    /// Appends them.
    void GetValids(DustList& results) const;

    /// Whether the entry's target is `dust`. Ids are never reused, so no entry of another piece carries its id, and
    /// a search reads the target of none but the entries that do.
    static bool Refers(const Ref<Dust>& entry, const Dust& dust) {
        return entry.InstanceId() == dust.InstanceId() && entry == &dust;
    }

    Dust* GetNearest(Vector3 position) const;
    /// Nearest first. `preFilter` chooses the pieces that compete; `postFilter` thins out the winners.
    DustList GetNearests(Vector3 position, int maxCount, float maxRange, const Predicate& preFilter = {},
                         const Predicate& postFilter = {}) const;
    void GetNearests(DustList& results, Vector3 position, int maxCount, float maxRange, const Predicate& preFilter = {},
                     const Predicate& postFilter = {}) const;

private:
    friend class RunState<DustManager>;

    DustManager();

    static bool IsValid(const Ref<Dust>& dust) { return dust && dust->GetObject().ActiveInHierarchy(); }

    void OnEvent(DustSpawnEventMessage message) override;
    void OnEvent(DustDespawnEventMessage message) override;
    void OnEvent(DustVisibleChangedEventMessage message) override;
    void OnEvent(DustStartSweptEventMessage message) override;
    void OnEvent(DustEndSweptEventMessage message) override;
    void OnEvent(DustSweptSuccessEventMessage message) override;
    void OnEvent(DustSweptFailedEventMessage message) override;

    DustList allDust;
    int countInScreen = 0;
    ListDictionary<Ref<const IDustSweeper>, Ref<Dust>> sweeperSwept;
};

namespace DustManagerForAI {

/// The pieces within the robot's range, as many as it sweeps in a second.
DustManager::DustList GetNearests(Vector3 position, const CharacterKelbotSweeping& sweeper);

}  // namespace DustManagerForAI
}  // namespace kelbot
