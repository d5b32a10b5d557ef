/*
 * Signs in, records achievement percentages as text in a preference store and lists them on a
 * screen. Sign-in gates reporting only; the list can be opened without it. Answers go through
 * `Services::AnswerLater`, and the disk write happens in that later call, not in the report
 * itself.
 */
#include "engine/services/local_games_service.hpp"

#include <charconv>

#include "engine/engine.hpp"
#include "engine/services/achievement_screen.hpp"
#include "engine/services/service_settings.hpp"
#include "engine/services/services.hpp"

namespace engine {

void LocalGamesService::Authenticate(Answer answer) {
    // Fails until `Activate` has been called, and can be tried again after that.
    signedIn = active;
    Services::AnswerLater([answer = std::move(answer), success = signedIn] { answer(success); });
}

void LocalGamesService::ReportProgress(const std::string& id, float percent, Answer answer) {
    const auto& known = ServiceSettings::Get().achievements;
    const bool accepted = signedIn && std::ranges::find(known, id, &ServiceSettings::Achievement::id) != known.end();
    // With 40 stored, a report of 30 changes nothing but still counts as accepted.
    if (accepted && percent > Progress(id)) {
        progress->Set(id, ToText(std::min(percent, 100.0f)));
        unsaved = true;
    }
    // Reports come in bursts; the first answer saves them all.
    Services::AnswerLater([this, answer = std::move(answer), accepted] {
        // A failed flush leaves `unsaved` set, so the next report's answer tries again, even if
        // that report was refused.
        if (unsaved) unsaved = !progress->Flush();
        answer(accepted && !unsaved);
    });
}

void LocalGamesService::ShowAchievements() {
    if (screen) return;
    screen = &AchievementScreen::Open(ServiceSettings::Translate(ServiceSettings::Get().achievementsTitle));
    for (const ServiceSettings::Achievement& achievement : ServiceSettings::Get().achievements) {
        screen->AddRow(ServiceSettings::Translate(achievement.title), ServiceSettings::Translate(achievement.description),
                       Progress(achievement.id));
    }
}

float LocalGamesService::Progress(const std::string& id) const {
    const std::string stored = progress->Get(id);
    float percent = 0;
    // Text that is no number leaves `percent` at 0, so a missing entry reads as no progress.
    std::from_chars(stored.data(), stored.data() + stored.size(), percent);
    return percent > 0 ? std::min(percent, 100.0f) : 0;
}

}  // namespace engine
