#pragma once

#include <functional>
#include <memory>

#include "engine/services/advert_service.hpp"
#include "engine/services/analytics_service.hpp"
#include "engine/services/device.hpp"
#include "engine/services/games_service.hpp"
#include "engine/services/preference_store.hpp"
#include "engine/services/wall_clock.hpp"

namespace engine {

/// What a run has of the world outside it. A test may replace any of these before the game first uses it.
/// A run that is not interactive never touches the user's own data folder, locale or programs.
struct Services {
    Services();

    static Services& Get();
    /// Calls `answer` early in the next frame, whatever the time scale. Answers come in the order they were put off.
    static void AnswerLater(std::function<void()> answer);

    std::unique_ptr<PreferenceStore> preferences;
    std::unique_ptr<Device> device;
    std::unique_ptr<WallClock> clock;
    std::unique_ptr<AdvertService> adverts;
    std::unique_ptr<AnalyticsService> analytics;
    std::unique_ptr<GamesService> games;
};

}  // namespace engine
