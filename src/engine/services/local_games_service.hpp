#pragma once

#include <memory>

#include "engine/base/ref.hpp"
#include "engine/services/games_service.hpp"
#include "engine/services/preference_store.hpp"

namespace engine {

class AchievementScreen;

/// Stands in for an online games service: signs in at this machine, keeps the progress of the achievements that
/// "Settings/Services" names, and lists them on a screen of its own.
class LocalGamesService : public GamesService {
public:
    /// `progress` holds a percentage under each achievement's id.
    explicit LocalGamesService(std::unique_ptr<PreferenceStore> progress) : progress(std::move(progress)) {}

    void Activate() override { active = true; }
    void Authenticate(Answer answer) override;
    /// Progress never goes down. It fails for an unknown id, and before a sign-in.
    void ReportProgress(const std::string& id, float percent, Answer answer) override;
    void ShowAchievements() override;

    float Progress(const std::string& id) const;

private:
    std::unique_ptr<PreferenceStore> progress;
    bool active = false;
    bool signedIn = false;
    bool unsaved = false;
    Ref<AchievementScreen> screen;
};

}  // namespace engine
