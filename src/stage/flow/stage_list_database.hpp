#pragma once

#include "util/prelude.hpp"

namespace kelbot {

/// One playable stage.
struct SubStage {
    static void Describe(Type<SubStage>& type);

    /// A key of the word table.
    const std::string& GetTitle() const { return title.empty() ? sceneName : title; }

    std::string sceneName;
    std::string title;
    /// The stage button's picture, under "Texture/UI/Home_StageButton/".
    std::string fileName;
};

/// One world at one difficulty.
struct Stage {
    static void Describe(Type<Stage>& type);

    bool debugOnly = false;
    /// A key of the word table.
    std::string stageTitle;
    std::vector<SubStage> subStages = std::vector<SubStage>(4);
    std::string debugStageTitleText;
};

struct StageList {
    static void Describe(Type<StageList>& type);

    std::vector<Stage> stages;
    std::vector<Stage> HardStages;
    std::vector<Stage> VeryHardStages;
};

/// Names every stage: the regular worlds at three difficulties, and after them the development worlds.
class StageListDatabase : public DataAsset {
public:
    static void Describe(Type<StageListDatabase>& type);

    /// The world `index` at difficulty `level`. Throws a `RangeError` when there is none.
    const Stage& GetStage(int index, int level) const;
    /// The number of worlds.
    int GetStageCount() const;

    /// Counts the development worlds in.
    bool debugMode = true;
    StageList stageList;
    StageList debugStageList;
};

/// Notes on a stage's dust, for whoever authors it.
class StageInfo : public Component {
public:
    static void Describe(Type<StageInfo>& type);

    int maxDustScore = 0;
    int enemyDropCount = 0;
    int gimmickDropCount = 0;
    int stageDropCount = 0;
};

}  // namespace kelbot
