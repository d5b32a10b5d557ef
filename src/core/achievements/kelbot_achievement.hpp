#pragma once

#include "core/achievements/achievement_data.hpp"

namespace kelbot {

/// Compares the player's totals with the achievement table.
class KelbotAchievement : public Component {
public:
    /// Made on first use, and kept across scene loads.
    static KelbotAchievement* Instance();

    void Initialize();
    /// Flags the levels that have been reached in the save data, and reports the progress of every level.
    void CheckAchievement();

private:
    void Check(AchievementData::AchievementType kind, int now);

    static inline RunState<Ref<KelbotAchievement>> m_instance;
    Asset<ScriptableAchievementData> m_data;
};

}  // namespace kelbot
