/*
 * Registers the achievement types and looks up service identifiers in the build settings.
 */
#include "core/achievements/achievement_data.hpp"

#include "core/settings/build_settings.hpp"

namespace kelbot {

ENGINE_ENUM(AchievementData::AchivementFlag, GOAL_LV1, GOAL_LV2, GOAL_LV3, GOAL_LV4, GOAL_LV5, DUST_LV1, DUST_LV2, DUST_LV3, DUST_LV4, DUST_LV5, PARTS_LV1, PARTS_LV2, PARTS_LV3, PARTS_LV4, PARTS_LV5, RANK_LV1, RANK_LV2, RANK_LV3, RANK_LV4, RANK_LV5, MAX);
ENGINE_ENUM(AchievementData::AchievementType, GOAL, DUST, PARTS, RANK);

ENGINE_TYPE(AchievementData) { type.FIELD(index).FIELD(type).FIELD(data); }
ENGINE_TYPE(ScriptableAchievementData, DataAsset) { type.FIELD(AchieveList); }


// The index is the numeric value of an AchivementFlag, so DUST_LV1 asks for row 5. Reordering the
// flags would therefore pair levels with other identifiers.
const std::string& AchievementData::AchievementIDs(int index, DeviceType device) {
    const auto& ids = BuildSettings::Get().achievementIds;
    // Tested before the row is read, so that the error can name the achievement.
    if (index < 0 || index >= std::ssize(ids)) throw RangeError(Format("Achievement {0} has no identifier", index));
    return ids[index].at(static_cast<std::size_t>(device));
}

}  // namespace kelbot
