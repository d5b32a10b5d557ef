#pragma once

#include "engine/services/advert_service.hpp"

namespace engine {

/// Stands in for an advert network: every advert is a plain card with a countdown. It is ready at once.
class LocalAdverts : public AdvertService {
public:
    enum class Fault { None, FailToLoad, FailToShow };

    void Initialize(std::function<void()> onReady) override;
    std::shared_ptr<Advert> Create(AdvertKind kind, const std::string& unitId) override;

    /// How the next advert goes wrong; the one after it is sound again.
    Fault nextFault = Fault::None;
    /// Set before `Initialize`, the service never reports that it is ready.
    bool withholdInitialization = false;
};

}  // namespace engine
