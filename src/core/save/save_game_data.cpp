#include "core/save/save_game_data.hpp"

namespace kelbot {

ENGINE_TYPE(SaveGameData::SaveAchievement) { type.FIELD(index).FIELD(flag); }

ENGINE_TYPE(SaveGameData) {
    type.FIELD(m_prologueFlag).FIELD(m_endingFlag).FIELD(m_totalGoal).FIELD(m_totalDust);
    type.FIELD(m_resultNotAdsCount).FIELD(m_resultAdsFlag).FIELD(m_reviewFlag).FIELD(m_agreeFlag);
    type.FIELD(m_firstCollection).FIELD(m_achievementFlag);
}

bool SaveGameData::CheckAchievementFlag(AchievementData::AchivementFlag flag) const {
    const auto entry = std::ranges::find(m_achievementFlag, static_cast<int>(flag), &SaveAchievement::index);
    return entry != m_achievementFlag.end() && entry->flag;
}

void SaveGameData::UpdateAchievementFlag(AchievementData::AchivementFlag flag) {
    const auto entry = std::ranges::find(m_achievementFlag, static_cast<int>(flag), &SaveAchievement::index);
    if (entry == m_achievementFlag.end()) {
        m_achievementFlag.push_back({static_cast<int>(flag), true});
    } else {
        entry->flag = true;
    }
}

}  // namespace kelbot
