/*
 * Looks worlds up by index and difficulty in lists that are filled as data. The debug mode changes
 * the count alone; the lookup does not consult it.
 */
#include "stage/flow/stage_list_database.hpp"

namespace kelbot {

ENGINE_TYPE(SubStage) { type.FIELD(sceneName).FIELD(title).FIELD(fileName); }
ENGINE_TYPE(Stage) { type.FIELD(debugOnly).FIELD(stageTitle).FIELD(subStages).FIELD(debugStageTitleText); }
ENGINE_TYPE(StageList) { type.FIELD(stages).FIELD(HardStages).FIELD(VeryHardStages); }
ENGINE_TYPE(StageListDatabase, DataAsset) { type.FIELD(debugMode).FIELD(stageList).FIELD(debugStageList); }

ENGINE_TYPE(StageInfo, Component) {
    type.FIELD(maxDustScore).FIELD(enemyDropCount).FIELD(gimmickDropCount).FIELD(stageDropCount);
}

const Stage& StageListDatabase::GetStage(int index, int level) const {
    // The position here is the difficulty number: 0 for the regular list, 1 for hard, 2 for very
    // hard.
    const std::array byLevel{&stageList.stages, &stageList.HardStages, &stageList.VeryHardStages};
    const auto within = [](std::ptrdiff_t position, const auto& list) {
        return position >= 0 && position < std::ssize(list);
    };
    if (within(level, byLevel) && within(index, *byLevel[level])) return (*byLevel[level])[index];

    // Development worlds are numbered on from the regular ones: with 5 regular worlds, index 6
    // gives 1, the second of them. An index below the regular count gives a negative value and
    // ends in the throw.
    const std::ptrdiff_t debugIndex = index - std::ssize(stageList.stages);
    if (within(debugIndex, debugStageList.stages)) return debugStageList.stages[debugIndex];
    throw RangeError(Format("There is no world {0} at level {1}", index, level));
}

int StageListDatabase::GetStageCount() const {
    return static_cast<int>(stageList.stages.size() + (debugMode ? debugStageList.stages.size() : 0));
}

}  // namespace kelbot
