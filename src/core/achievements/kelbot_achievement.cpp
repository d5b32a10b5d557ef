/*
 * Reads four running totals from the save and measures each against the table levels of its kind.
 * Levels reached are flagged in the save, and every level of that kind is passed to the manager
 * for reporting.
 */
#include "core/achievements/kelbot_achievement.hpp"

#include "core/achievements/kelbot_achivement_manager.hpp"
#include "core/save/kelbot_save.hpp"

namespace kelbot {

ENGINE_SUBTYPE(KelbotAchievement);

KelbotAchievement* KelbotAchievement::Instance() {
    // Also makes a new instance if the earlier one is gone. Initialize loads the table before the
    // pointer is handed out, and Check depends on it.
    if (!*m_instance) {
        SceneObject& object = SceneObject::Create("AchievementData");
        Scenes::MakePersistent(object);
        *m_instance = &object.AddComponent<KelbotAchievement>();
        (*m_instance)->Initialize();
    }
    return *m_instance;
}

void KelbotAchievement::Initialize() {
    m_data = Resources::Load<ScriptableAchievementData>("Data/Achievement/AchievementData");
}

void KelbotAchievement::CheckAchievement() {
    using enum AchievementData::AchievementType;
    KelbotSave& save = *KelbotSave::Instance();
    Check(GOAL, save.GameData().TotalGoal());
    Check(DUST, save.GameData().TotalDust());
    Check(PARTS, save.ItemCollectionData().GetRecordNum());
    Check(RANK, save.StageData().GetStageRankNum(TotalRating::Amazing));
}

void KelbotAchievement::Check(AchievementData::AchievementType kind, int now) {
    for (const AchievementData& level : m_data->AchieveList) {
        if (level.Type() != kind) continue;
        // With levels at 10 and 50 and a total of 20, the first is flagged while the second is
        // only reported, at 40 percent. A flag is not taken back here if a total falls.
        if (now >= level.Data()) KelbotSave::Instance()->GameData().UpdateAchievementFlag(level.Index());
        KelbotAchivementManager::Instance()->SendAchievement(static_cast<int>(level.Index()), now, level.Data());
    }
}

}  // namespace kelbot
