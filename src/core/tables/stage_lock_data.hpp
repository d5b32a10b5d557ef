#pragma once

#include "util/prelude.hpp"

namespace kelbot {

/// What a stage asks for before it opens.
struct KelbotStageLockData {
    static void Describe(Type<KelbotStageLockData>& type);

    int StageIndex() const { return stageIndex; }
    void SetStageIndex(int value) { stageIndex = value; }
    const std::string& Unlock() const { return unlock; }
    void SetUnlock(std::string value) { unlock = std::move(value); }

    /// world x 4 + stage + 1.
    int stageIndex = 0;
    /// "Rank:A:3" asks for grade A or better in three stages of the world. Any other kind of text asks for nothing.
    std::string unlock;
};

struct ScriptableStageLockData : DataAsset {
    static void Describe(Type<ScriptableStageLockData>& type);

    std::vector<KelbotStageLockData> LockDataList;
};

}  // namespace kelbot
