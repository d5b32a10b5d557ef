#pragma once

#include "core/singleton/persistent_singleton.hpp"
#include "core/tables/score_tables.hpp"

namespace kelbot {

/// Rates scores by the score tables. Its start also brings up the achievements, the adverts and the per-run data.
/// World, stage and difficulty are counted from 0; a stage with no row rates `Poor` and gives 0 for every number.
class ResultScoreData : public PersistentSingleton<ResultScoreData> {
public:
    static void Describe(Type<ResultScoreData>& type);

    /// The first rate row whose threshold the score reaches, or null. Time plays no part in a rating.
    const KakeraRateData* GetRate(int world, int stage, int difficult, int score, int time) const;
    static const KakeraRateData* GetResultStageData(int world, int stage, int difficult, int score, int time);
    static TotalRating GetTotalResult(int world, int stage, int difficult, int score, int time);

    int GetMaxScore(int world, int stage, int difficult) const;
    int GetStageLevel(int world, int stage, int difficult) const;
    int GetRecommendedItem(int world, int stage, int difficult) const;
    /// The score that the next better rating takes; above `Amazing` there is only the full score.
    int GetNextKakeraCount(int world, int stage, int difficult, TotalRating rate) const;
    /// Where the current attempt's score stands: 0 at the threshold of `rank`, 1 at the next. Not clamped.
    float GetGuageRate(TotalRating rank) const;
    static float CulcResultScore();

    /// The row of the per-stage rank table for a grade letter, or null.
    const KelbotResultData* GetRankData(int world, int stage, int difficult, std::string_view rank) const;
    /// The letter of the stage's first row in that table whose `totalScore` is reached, or "".
    std::string GetRankText(int world, int stage, int difficult, int totalScore) const;
    /// "S" to "D" give `Amazing` to `Poor`; any other text gives `Max`.
    static TotalRating RatingOfRank(std::string_view rank);
    /// The percentage that the time-rate table gives a grade letter, or 0.
    int GetTimeRate(std::string_view rank) const;

    Asset<ScriptableResultData> m_resultData;
    Asset<ScriptableStageData> m_stageData;
    Asset<ScriptableTimeRateData> m_timeData;
    Asset<ScriptableKakeraRateData> m_kakeraData;

private:
    void OnStart() override;

    const KelbotStageData* FindStage(int world, int stage, int difficult) const;
    std::optional<int> ThresholdOf(TotalRating rank, int maxScore) const;
    std::optional<int> ThresholdAbove(TotalRating rank, int maxScore) const;
};

}  // namespace kelbot
