/*
 * Plays out adverts on this machine as countdown cards, with faults that can be arranged. `Load`
 * and `Show` only queue a step through `Services::AnswerLater`; `FinishLoading` and `Open` then
 * raise the outcome. The end of a card queues `Finish` or `Close` in the same way.
 */
#include "engine/services/local_adverts.hpp"

#include "engine/engine.hpp"
#include "engine/services/advert_card.hpp"
#include "engine/services/service_settings.hpp"
#include "engine/services/services.hpp"

namespace engine {
namespace {

using Fault = LocalAdverts::Fault;

// Must be owned by a `shared_ptr`, as `Create` makes it: otherwise `weak_from_this` is empty and
// no queued step would run.
class LocalAdvert : public Advert, public std::enable_shared_from_this<LocalAdvert> {
public:
    LocalAdvert(AdvertKind kind, Fault fault) : kind(kind), fault(fault) {}

    void Load() override { Services::AnswerLater(WhileAlive(&LocalAdvert::FinishLoading)); }
    bool IsLoaded() const override { return loaded; }
    void Show() override { Services::AnswerLater(WhileAlive(&LocalAdvert::Open)); }

    void Destroy() override {
        loaded = false;
        if (card) engine::Destroy(card->GetObject());
    }

private:
    /// An advert that its owner has dropped says nothing more.
    std::function<void()> WhileAlive(void (LocalAdvert::*step)()) {
        return [weak = weak_from_this(), step] {
            // The locked pointer keeps the advert alive until the step returns, even if a handler
            // drops the last other owner.
            if (const auto self = weak.lock()) ((*self).*step)();
        };
    }

    void FinishLoading() {
        loaded = fault != Fault::FailToLoad;
        (loaded ? onLoaded : onFailedToLoad)();
    }

    void Open() {
        // Tested from left to right, so a card is opened only for a loaded advert that has none up
        // and no fault set against showing.
        const bool opened = loaded && !card && fault != Fault::FailToShow && Guarded(nullptr, [this] { OpenCard(); });
        (opened ? onOpening : onFailedToShow)();
    }

    void OpenCard() {
        const ServiceSettings& settings = ServiceSettings::Get();
        card = &AdvertCard::Open(kind == AdvertKind::Rewarded ? settings.rewardedSeconds : settings.interstitialSeconds);
        card->onEnded.Add([finish = WhileAlive(&LocalAdvert::Finish), close = WhileAlive(&LocalAdvert::Close)](bool watched) {
            // Put off because the card is still raising `onEnded` here, and both steps destroy
            // that card.
            Services::AnswerLater(watched ? finish : close);
        });
    }

    void Finish() {
        if (kind == AdvertKind::Rewarded) onRewardEarned();
        Close();
    }

    void Close() {
        // Comes first, so that handlers of `onClosed` already find the advert no longer loaded.
        Destroy();
        onClosed();
    }

    AdvertKind kind;
    Fault fault;
    bool loaded = false;
    Ref<AdvertCard> card;
};

}  // namespace

void LocalAdverts::Initialize(std::function<void()> onReady) {
    // Calls back before returning, unlike the adverts' own events, so whatever `onReady` uses must
    // be set up beforehand.
    if (!withholdInitialization) onReady();
}

std::shared_ptr<Advert> LocalAdverts::Create(AdvertKind kind, const std::string&) {
    // The advert takes its fault when it is made, so a later change to `nextFault` leaves it as it
    // is.
    return std::make_shared<LocalAdvert>(kind, std::exchange(nextFault, Fault::None));
}

}  // namespace engine
