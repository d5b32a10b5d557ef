/*
 * Describes how the block is read and checked, and answers whether an achievement is earned. The
 * list holds entries only for achievements that were marked, so a missing entry and one whose flag
 * is false both read as not earned.
 */
#include "core/save/save_game_data.hpp"

#include "core/save/stored_values.hpp"

namespace kelbot {

ENGINE_TYPE(SaveGameData::SaveAchievement) {
    // `MAX` itself is no achievement, so the largest index that passes is one below it.
    type.FIELD(index).Within(0, static_cast<int>(AchievementData::AchivementFlag::MAX) - 1).Required().FIELD(flag);
}

ENGINE_TYPE(SaveGameData) {
    type.FIELD(m_prologueFlag).FIELD(m_endingFlag);
    type.FIELD(m_totalGoal).Within(0, kMostCounted).FIELD(m_totalDust).Within(0, kMostCounted);
    type.FIELD(m_resultNotAdsCount).Within(0, kMostCounted);
    type.FIELD(m_resultAdsFlag).FIELD(m_reviewFlag).FIELD(m_agreeFlag);
    type.FIELD(m_firstCollection).Within<int>(NONE, CHECKED).FIELD(m_achievementFlag);
    type.Mend(&SaveGameData::DropRepeatedAchievements);
}

void SaveGameData::DropRepeatedAchievements(Repairs& repairs) {
    // Of several entries with one index the first stays, whatever the flags of the later ones.
    DropRepeated(m_achievementFlag, &SaveAchievement::index, "m_achievementFlag", repairs);
}

bool SaveGameData::CheckAchievementFlag(AchievementData::AchivementFlag flag) const {
    const auto entry = std::ranges::find(m_achievementFlag, static_cast<int>(flag), &SaveAchievement::index);
    return entry != m_achievementFlag.end() && entry->flag;
}

void SaveGameData::UpdateAchievementFlag(AchievementData::AchivementFlag flag) {
    const auto entry = std::ranges::find(m_achievementFlag, static_cast<int>(flag), &SaveAchievement::index);
    // The first award adds an entry, and a repeated one only sets its flag again.
    if (entry == m_achievementFlag.end()) {
        m_achievementFlag.push_back({static_cast<int>(flag), true});
    } else {
        entry->flag = true;
    }
}

}  // namespace kelbot
