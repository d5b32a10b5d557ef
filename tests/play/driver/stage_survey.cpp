/*
 * Adds up what the dust spawners of the active scene can yield, and reports on a stage. The survey
 * sums plain dust and lists other items by id; `survey` prints the sum with the full score.
 * `status` sets the hero's own stock against the stage's maximum score, and `overview` fits the
 * camera to the whole level and takes a picture.
 */
#include "play/driver/stage_survey.hpp"

#include "character/health/health.hpp"
#include "character/level/level_manager.hpp"
#include "core/run/temp_data.hpp"
#include "core/score/result_score_data.hpp"
#include "play/driver/player.hpp"
#include "player/dust/character_dodaz_sweeping.hpp"
#include "player/dust/dust.hpp"
#include "player/dust/dust_prefab_database.hpp"
#include "player/dust/dust_spawner2.hpp"
#include "player/hero/character_dodaz.hpp"
#include "stage/camera/camera_controller_behaviours.hpp"

namespace drive {

using namespace kelbot;

StageSurvey StageSurvey::OfActiveScene() {
    StageSurvey survey;
    // Spawners that are inactive at the moment count as well.
    for (const DustSpawner2* spawner : FindComponents<DustSpawner2>(Inactive::Include)) {
        if (!spawner->settings) continue;
        const DustSpawner2Settings& settings = *spawner->settings;
        for (const auto& selection : settings.prefabSelections) {
            Dust* prefab = nullptr;
            std::string id;
            spawner->prefabDatabase->FindPrefab(selection.prefabID, prefab, id);
            // The first plain selection settles the spawner, and later ones are not looked at. A
            // burstCount of 10 with 5 burstCycles adds 50 under RepeatBurst, and 10 under any
            // other template.
            if (id == Dust::PlainDustId) {
                const bool repeats = settings.templateType == DustSpawner2Settings::SpawnTemplateType::RepeatBurst;
                survey.dust += settings.burstCount * (repeats ? settings.burstCycles : 1);
                break;
            }
            survey.items.push_back(id);
            // An item whose spawner sits under a Health is listed in `items` only.
            if (!spawner->GetComponentInParent<Health>()) survey.lostItems.push_back(id);
        }
    }
    return survey;
}

DRIVER_COMMAND(survey) {
    const StageSurvey survey = StageSurvey::OfActiveScene();
    fmt::print("{}: {} dust, full score {}\n", Scenes::Active().name, survey.dust, survey.FullScore());
}

DRIVER_COMMAND(status) {
    const Player& player = Player::Of(driver);
    const CharacterDodaz& hero = player.Hero();
    const TempData& run = *TempData::Instance();
    std::string items;
    // Each id brings its own leading space; plain dust is left out, as the total covers it.
    for (const auto& [id, count] : hero.sweeping->dustStocksByItemId) items += id == Dust::PlainDustId ? "" : " " + id;
    fmt::print("{}\n",
               Format("at {0} after {1:0} s, life {2}, dust {3} of {4}, items:{5}", player.Feet(),
                      Time::SinceSceneLoad(), hero.health->CurrentHealth, hero.sweeping->dustTotalStockCount,
                      ResultScoreData::Instance()->GetMaxScore(run.World(), run.Stage(), run.Difficult()), items));
}

DRIVER_COMMAND(overview) {
    constexpr float pixelsPerUnit = 20;
    const Vector2 size = LevelManager::Instance()->LevelBounds.Size();
    Screen::SetSize(Math::CeilToInt((size.x + 1) * pixelsPerUnit), Math::CeilToInt(size.y * pixelsPerUnit));
    // Half the level's height, less a little: 9.99 for a level 20 units high, which is drawn 400
    // pixels high.
    FindComponent<CameraControllerFollowPlayerBehaviour>()->zoom = size.y / 2 - 0.01f;
    driver.Wait(1);
    Driver::Require("KelbotUICamera").SetActive(false);
    driver.Play("shot " + command.Rest(0));
}

}  // namespace drive
