/*
 * Starts a stage from the title scene, given world, stage and difficulty counted from 0. The scene
 * name comes from the stage list, and the choice goes into TempData before the loading starts.
 * TempData is used only after the title has run a few frames.
 */
#include "core/contracts/tutorial_event_message.hpp"
#include "core/run/temp_data.hpp"
#include "core/save/kelbot_save.hpp"
#include "core/scenes/loading_scene_manager.hpp"
#include "play/driver/driver.hpp"
#include "stage/flow/stage_list_database.hpp"

namespace drive {

using namespace kelbot;

DRIVER_COMMAND(stage) {
    const int world = command.Integer(0), stage = command.Integer(1), difficulty = command.Integer(2);
    const auto list = Resources::Require<StageListDatabase>("Data/StageList");
    const std::string& scene = list->GetStage(world, difficulty).subStages.at(stage).sceneName;
    // A fourth word names a scene to play in the stage's place. It goes into the list, where a restart looks.
    if (command.words.size() > 3) const_cast<std::string&>(scene) = command.Word(3);
    // Checked before the active scene is left or the run is changed.
    if (!Scenes::Exists(scene)) throw Error("there is no scene " + scene);

    if (Scenes::Active().name != "Title") Scenes::LoadNow("Title");
    driver.Frames(3);  // The services start.
    TempData& run = *TempData::Instance();
    run.SetWorld(world);
    run.SetStage(stage);
    run.SetDifficult(difficulty);
    // Only 0 0 0 leaves the jump and throw tutorials as the save has them; 0 1 0 already marks
    // both as seen.
    if (world + stage + difficulty > 0) {
        for (const TutorialEventID seen : {TutorialEventID::Jump, TutorialEventID::Throw}) {
            KelbotSave::Instance()->StageData().AddTutorialFlag(static_cast<int>(seen));
        }
    }
    LoadingSceneManager::LoadScene(scene);
    driver.Until([&] { return Scenes::Active().name == scene; }, 10, "the stage to load");
}

}  // namespace drive
