#include "core/run/temp_data.hpp"
#include "core/save/kelbot_save.hpp"
#include "core/score/result_score_data.hpp"
#include "play/driver/driver.hpp"
#include "ui/home/stage_progress.hpp"
#include "ui/title/home_ui_selector.hpp"

namespace drive {

using namespace kelbot;

namespace {

void RecordStagesUpTo(StagePosition last, int percent) {
    for (int level = 0; level <= last.level; ++level) {
        for (int world = 0; world < StagePosition::kWorlds; ++world) {
            for (int stage = 0; stage < StagePosition::kStagesPerWorld; ++stage) {
                if (StagePosition{level, world, stage} > last) return;
                const int score = ResultScoreData::Instance()->GetMaxScore(world, stage, level) * percent / 100;
                KelbotSave::Instance()->StageData().AddStageData(world, stage, level, score, 60);
            }
        }
    }
}

}  // namespace

/// `cleared WORLD STAGE DIFFICULTY PERCENT [review]`, in "Title": comes home as from that stage's first clear, with
/// that share of the dust swept there and in every stage before.
DRIVER_COMMAND(cleared) {
    const StagePosition last{command.Integer(2), command.Integer(0), command.Integer(1)};
    RecordStagesUpTo(last, command.Integer(3));
    last.Open();

    KelbotSave& save = *KelbotSave::Instance();
    save.StageData().SetHighestClearWorld(last.world);
    save.StageData().SetHighestClearStage(last.stage);
    save.StageData().SetHighestClearLevel(last.level);
    save.StageData().SetLastPlayWorld(last.world);
    save.StageData().SetLastPlayLevel(last.level);
    save.GameData().SetAgreeFlag(true);
    save.GameData().SetPrologueFlag(true);
    save.GameData().SetEndingFlag(last.level > 0);
    save.AllSave();

    driver.Frames();  // The per-run data resets itself when it starts.
    TempData::Instance()->SetIsReview(command.words.back() == "review");
    HomeUISelector::SelectionFromPreviousScene() = HomeUISelector::Selection::Home;
    Scenes::LoadNow("Title");
    driver.Frames();
}

}  // namespace drive
