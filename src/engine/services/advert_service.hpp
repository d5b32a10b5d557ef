#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/base/event.hpp"

namespace engine {

enum class AdvertKind { Rewarded, Interstitial };

/// One full-screen advert, good for one showing. Its events come on the main thread, in a later frame than the call
/// that causes them, also at time scale 0.
class Advert {
public:
    virtual ~Advert() = default;

    /// Ends in `onLoaded` or `onFailedToLoad`.
    virtual void Load() = 0;
    virtual bool IsLoaded() const = 0;
    /// Ends in `onFailedToShow`, or in `onOpening` and later `onClosed`.
    virtual void Show() = 0;
    /// Takes it off the screen.
    virtual void Destroy() = 0;

    Event<> onLoaded, onFailedToLoad, onOpening, onFailedToShow, onClosed;
    /// A rewarded advert was watched to its end. Comes before `onClosed`.
    Event<> onRewardEarned;
};

class AdvertService {
public:
    virtual ~AdvertService() = default;

    virtual void Initialize(std::function<void()> onReady) = 0;
    virtual std::shared_ptr<Advert> Create(AdvertKind kind, const std::string& unitId) = 0;
};

}  // namespace engine
