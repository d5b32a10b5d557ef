#pragma once

#include "util/prelude.hpp"

namespace kelbot {

/// One level of one kind of achievement.
struct AchievementData {
    static void Describe(engine::Type<AchievementData>& type);

    enum class AchivementFlag { GOAL_LV1, GOAL_LV2, GOAL_LV3, GOAL_LV4, GOAL_LV5, DUST_LV1, DUST_LV2, DUST_LV3, DUST_LV4, DUST_LV5, PARTS_LV1, PARTS_LV2, PARTS_LV3, PARTS_LV4, PARTS_LV5, RANK_LV1, RANK_LV2, RANK_LV3, RANK_LV4, RANK_LV5, MAX };
    /// Goals reached, dust swept, parts found, and stages rated `Amazing`.
    enum class AchievementType { GOAL, DUST, PARTS, RANK };
    enum class DeviceType { Android, iOS, MAX };

    /// The games service's identifier of an achievement, from the build's settings. Throws for one it lacks.
    static const std::string& AchievementIDs(int index, DeviceType device);

    AchivementFlag Index() const { return index; }
    void SetIndex(AchivementFlag value) { index = value; }
    AchievementType Type() const { return type; }
    void SetType(AchievementType value) { type = value; }
    int Data() const { return data; }
    void SetData(int value) { data = value; }

    AchivementFlag index = AchivementFlag::GOAL_LV1;
    AchievementType type = AchievementType::GOAL;
    /// The total that reaches this level.
    int data = 0;
};

struct ScriptableAchievementData : DataAsset {
    static void Describe(Type<ScriptableAchievementData>& type);

    std::vector<AchievementData> AchieveList;
};

}  // namespace kelbot
