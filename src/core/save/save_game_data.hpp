#pragma once

#include "core/achievements/achievement_data.hpp"
#include "util/prelude.hpp"

namespace kelbot {

/// The save block of running totals and of things that happen only once.
class SaveGameData {
public:
    static void Describe(Type<SaveGameData>& type);

    /// Unscoped, since `FirstCollection` holds it as a number.
    enum COLLECTION_VIEW_FLAG { NONE, CHECK, CHECKED };

    struct SaveAchievement {
        static void Describe(Type<SaveAchievement>& type);

        /// An `AchievementData::AchivementFlag`.
        int index = 0;
        bool flag = false;
    };

    bool CheckAchievementFlag(AchievementData::AchivementFlag flag) const;
    void UpdateAchievementFlag(AchievementData::AchivementFlag flag);
    void ClearAchievement() { m_achievementFlag.clear(); }

    bool PrologueFlag() const { return m_prologueFlag; }
    void SetPrologueFlag(bool value) { m_prologueFlag = value; }
    bool EndingFlag() const { return m_endingFlag; }
    void SetEndingFlag(bool value) { m_endingFlag = value; }
    int TotalGoal() const { return m_totalGoal; }
    void SetTotalGoal(int value) { m_totalGoal = value; }
    int TotalDust() const { return m_totalDust; }
    void SetTotalDust(int value) { m_totalDust = value; }
    int ResultNotAdsCount() const { return m_resultNotAdsCount; }
    void SetResultNotAdsCount(int value) { m_resultNotAdsCount = value; }
    bool RresultAdsFlag() const { return m_resultAdsFlag; }
    void SetRresultAdsFlag(bool value) { m_resultAdsFlag = value; }
    bool ReviewFlag() const { return m_reviewFlag; }
    void SetReviewFlag(bool value) { m_reviewFlag = value; }
    bool AgreeFlag() const { return m_agreeFlag; }
    void SetAgreeFlag(bool value) { m_agreeFlag = value; }
    int FirstCollection() const { return m_firstCollection; }
    void SetFirstCollection(int value) { m_firstCollection = value; }

private:
    void DropRepeatedAchievements(Repairs& repairs);

    bool m_prologueFlag = false;
    bool m_endingFlag = false;
    int m_totalGoal = 0;
    int m_totalDust = 0;
    /// Results since the last interstitial advert.
    int m_resultNotAdsCount = 0;
    /// The last result was followed by an interstitial advert.
    bool m_resultAdsFlag = false;
    /// The review prompt was accepted.
    bool m_reviewFlag = false;
    /// The terms and the privacy policy were agreed to.
    bool m_agreeFlag = false;
    int m_firstCollection = NONE;
    std::vector<SaveAchievement> m_achievementFlag;
};

}  // namespace kelbot
