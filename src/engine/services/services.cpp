#include "engine/services/services.hpp"

#include "engine/engine.hpp"
#include "engine/services/local_adverts.hpp"
#include "engine/services/local_games_service.hpp"
#include "engine/services/service_settings.hpp"

namespace engine {
namespace {

struct PendingAnswer {
    int askedInFrame;
    std::function<void()> call;
};
RunState<std::vector<PendingAnswer>> pendingAnswers;

/// A store in the run's save folder, or below it; one in memory when the run has no such folder.
std::unique_ptr<PreferenceStore> OpenStore(const std::filesystem::path& subfolder) {
    const RunOptions& options = Runtime::Options();
    if (!options.saveFolder.empty()) return std::make_unique<FilePreferenceStore>(options.saveFolder / subfolder);
    if (!options.interactive) return std::make_unique<PreferenceStore>();
    return std::make_unique<FilePreferenceStore>(UserDataFolder(ServiceSettings::Get().dataFolder) / subfolder);
}

}  // namespace

Services::Services()
    : preferences(OpenStore("")),
      device(Runtime::Options().interactive ? std::make_unique<DesktopDevice>() : std::make_unique<Device>()),
      clock(std::make_unique<WallClock>()),
      adverts(std::make_unique<LocalAdverts>()),
      analytics(std::make_unique<AnalyticsService>()),
      games(std::make_unique<LocalGamesService>(OpenStore("achievements"))) {
    device->platform = ServiceSettings::Get().platform;
}

Services& Services::Get() { return RunState<Services>::Get(); }

void Services::AnswerLater(std::function<void()> answer) {
    pendingAnswers->push_back({Time::FrameCount(), std::move(answer)});
}

ENGINE_PHASE(Services, DeliverAnswers) {
    // Input comes earlier in the frame, so what a tap asked for is already here and must wait.
    std::vector<PendingAnswer>& pending = *pendingAnswers;
    while (!pending.empty() && pending.front().askedInFrame < Time::FrameCount()) {
        const std::function<void()> call = std::move(pending.front().call);
        pending.erase(pending.begin());
        Guarded(nullptr, call);
    }
}

}  // namespace engine
