/*
 * Carries a stage from its start to its goal through events. The start finds the camera and
 * checkpoints, places the hero and raises "Load"; that event comes back to the handler here, which
 * loads the display prefab and has it built once the file is there. "GameStart" and "Goal" then
 * open and close the input. The list of objects told about a pause is static, so it belongs to no
 * single manager instance.
 */
#include "stage/flow/kelbot_level_manager.hpp"

#include "character/actor/character.hpp"
#include "character/health/health.hpp"
#include "character/input/kelbot_input_manager.hpp"
#include "character/level/check_point.hpp"
#include "character/level/game_manager.hpp"
#include "core/events/framework_events.hpp"
#include "core/resources/resource_manager.hpp"
#include "core/run/temp_data.hpp"
#include "core/sound/kelbot_sound_manager.hpp"
#include "stage/camera/kelbot_camera_controller.hpp"
#include "ui/hud/game_main_ui.hpp"

namespace kelbot {
namespace {

constexpr const char* displayPath = "UI/GameUI/GameMainCanvas.prefab";
/// The last stage of a world.
constexpr int bossStage = 3;

float Coordinate(Vector3 position, CheckpointsAxis axis) {
    return axis == CheckpointsAxis::x ? position.x : axis == CheckpointsAxis::y ? position.y : position.z;
}

}  // namespace

ENGINE_TYPE(KelbotLevelManager, LevelManager) { type.FIELD(GameTime); }

KelbotLevelManager* KelbotLevelManager::GetKelbotLevelManager() {
    auto* manager = dynamic_cast<KelbotLevelManager*>(Instance());
    if (!manager) throw CastError("The scene's level manager is no KelbotLevelManager");
    return manager;
}

void KelbotLevelManager::RemoveValidObject(ObjectBase* obj) {
    const auto found = std::find(validObjectList->begin(), validObjectList->end(), obj);
    // Takes out the first match only, so an object added twice stays in once.
    if (found != validObjectList->end()) validObjectList->erase(found);
}

void KelbotLevelManager::OnStart() {
    // Without a player nothing below runs: no level start event, no display and no music.
    if (Players().empty()) return;
    Initialization();
    SpawnSingleCharacter();
    startPosition = Players().front()->GetTransform().Position();
    VantorEngineEvent::Trigger(VantorEngineEventTypes::LevelStart);
    KelbotGameEvent::Trigger("Load");
    PlayStageMusic();
}

void KelbotLevelManager::PlayStageMusic() {
    const bool boss = TempData::Instance()->Stage() == bossStage;
    KelbotSoundManager::Instance()->PlayBGM(boss ? SoundIndex::BGM_STAGE_BOSS : SoundIndex::BGM_STAGE_NORMAL);
}

void KelbotLevelManager::Initialization() {
    SetLevelCameraController(FindComponent<KelbotCameraController>());

    std::vector<CheckPoint*> points = FindComponents<CheckPoint>();
    // Descending order comes from negating the coordinate: 2 and 5 become -2 and -5, so 5 sorts
    // first. Points that tie keep the order in which they were found.
    const float direction = CheckpointAttributionDirection == CheckpointDirections::Ascending ? 1 : -1;
    std::ranges::stable_sort(points, {}, [&](const CheckPoint* point) {
        return direction * Coordinate(point->GetTransform().Position(), CheckpointAttributionAxis);
    });
    SetCheckpoints({points.begin(), points.end()});
    CurrentCheckPoint = points.empty() ? nullptr : points.front();
}

void KelbotLevelManager::LevelGUIStart() { QFFadeOutEvent::Trigger(IntroFadeDuration); }

void KelbotLevelManager::OnQFEvent(KelbotGameEvent event) {
    Log::Message(event.EventName);
    if (event.EventName == "Load") {
        // The callback is static and holds no manager, so it has to look the file up again and
        // check that an instance still exists.
        ResourceManager::Load(ResourceType::Prefab, displayPath, &ShowDisplay);
    } else if (event.EventName == "GameStart") {
        Ref<GameMainUI>(GameMainUI::GetInstance())->StartGame();
        KelbotInputManager::RInstance()->SetIsActiveInput(true);
    } else if (event.EventName == "Goal") {
        KelbotInputManager::RInstance()->SetIsActiveInput(false);
        Ref<GameMainUI>(GameMainUI::GetInstance())->Goal();
    }
}

void KelbotLevelManager::ShowDisplay() {
    const ResourceFile* file = ResourceManager::Instance()->GetLoadedFile(displayPath);
    // The stage may have been left while the file was loading.
    if (!file || !file->GetPrefab() || !HasInstance()) return;
    Instantiate(*file->GetPrefab()).RequireComponent<GameMainUI>().Setup();
    KelbotInputManager::RInstance()->InitializeButtons();
    KelbotInputManager::RInstance()->InitializeAxis();
}

void KelbotLevelManager::KillPlayer(Character& player) {
    Health* health = player.GetComponent<Health>();
    // For a player without health, neither the death event nor the game over display follows.
    if (!health) return;
    health->Kill();
    VantorEngineEvent::Trigger(VantorEngineEventTypes::PlayerDeath);
    Ref<GameMainUI>(GameMainUI::GetInstance())->OpenGameOverUI();
}

void KelbotLevelManager::GotoLevel(const std::string& levelName) {
    VantorEngineEvent::Trigger(VantorEngineEventTypes::LevelEnd);
    QFGameEvent::Trigger("Save");
    Start(GotoLevelCo(levelName));
}

void KelbotLevelManager::ToggleCharacterPause() {
    // Goes by index and reads the size afresh each time, so an object may register another from
    // its callback; the newcomer is then reached in the same round.
    for (std::size_t i = 0; i < validObjectList->size(); ++i) {
        ObjectBase* object = (*validObjectList)[i];
        if (!object) continue;
        // Follows the flag instead of flipping a state, so the flag must be set before the call.
        GameManager::Instance()->Paused() ? object->OnPause() : object->OnUnPause();
    }
}

}  // namespace kelbot
