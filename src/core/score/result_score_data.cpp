/*
 * Turns scores into ratings and grade letters by looking up rows in four tables. The rating
 * methods find the stage's row with `FindStage`, take its full score, and let `Threshold` turn the
 * percentages of the rate table into points. `FindRow` stops at the first match, so the order of
 * the rows decides which rating or letter wins. Callers cannot tell a missing table from a missing
 * row; both end in null, 0, `Poor` or an empty text. Only `GetGuageRate` and `CulcResultScore`
 * read the current attempt from `TempData`; the other lookups work on their arguments.
 */
#include "core/score/result_score_data.hpp"

#include "core/achievements/kelbot_achievement.hpp"
#include "core/adverts/ads_manager.hpp"
#include "core/run/temp_data.hpp"

namespace kelbot {
namespace {

/// The first row that matches, or null, as it is when the whole table is missing.
template <class Table, class Row, class Matches>
const Row* FindRow(const Asset<Table>& table, std::vector<Row> Table::*list, Matches matches) {
    if (!table) return nullptr;
    const std::vector<Row>& rows = (*table).*list;
    const auto found = std::ranges::find_if(rows, matches);
    // The pointer leads into the table's own vector, so it holds only while that table stays
    // loaded and unchanged.
    return found == rows.end() ? nullptr : &*found;
}

// Generic because the stage table and the rank table have different row types with the same three
// fields.
bool IsStage(const auto& row, int world, int stage, int difficult) {
    return row.world == world && row.stage == stage && row.difficult == difficult;
}

/// Rounded up to tens. Single precision is part of the rule: 30 % of 100 comes out a hair over 30, and so asks for 40.
int Threshold(const KakeraRateData& row, int maxScore) {
    // The cast comes before the division; in whole numbers 30 / 100 would be 0. A rate of 50 with
    // a full score of 1230 gives 615, which the next line lifts to 620.
    const float share = static_cast<float>(row.rate) / 100 * static_cast<float>(maxScore);
    return static_cast<int>(std::ceil(share / 10)) * 10;
}

}  // namespace

ENGINE_TYPE(ResultScoreData, Component) {type.FIELD(m_resultData).FIELD(m_stageData).FIELD(m_timeData).FIELD(m_kakeraData);}

void ResultScoreData::OnStart() {
    KelbotAchievement::Instance();
    AdsManager::Instance();
    TempData::Instance()->Init();
}

const KakeraRateData* ResultScoreData::GetRate(int world, int stage, int difficult, int score, int) const {
    const KelbotStageData* stageRow = FindStage(world, stage, difficult);
    if (!stageRow) return nullptr;
    // Rows have to run from the highest threshold down. With 80 listed before 50, a score of 90
    // stops at 80; the other way round it would stop at 50.
    return FindRow(m_kakeraData, &ScriptableKakeraRateData::rateList,
                   [&](const KakeraRateData& row) { return Threshold(row, stageRow->maxScore) <= score; });
}

const KakeraRateData* ResultScoreData::GetResultStageData(int world, int stage, int difficult, int score, int time) {
    return Instance()->GetRate(world, stage, difficult, score, time);
}

TotalRating ResultScoreData::GetTotalResult(int world, int stage, int difficult, int score, int time) {
    const KakeraRateData* row = GetResultStageData(world, stage, difficult, score, time);
    // `Poor` also stands for a score that reaches no threshold at all.
    return row ? row->rank : TotalRating::Poor;
}

int ResultScoreData::GetMaxScore(int world, int stage, int difficult) const {
    const KelbotStageData* row = FindStage(world, stage, difficult);
    return row ? row->maxScore : 0;
}

int ResultScoreData::GetStageLevel(int world, int stage, int difficult) const {
    const KelbotStageData* row = FindStage(world, stage, difficult);
    return row ? row->stageLv : 0;
}

int ResultScoreData::GetRecommendedItem(int world, int stage, int difficult) const {
    const KelbotStageData* row = FindStage(world, stage, difficult);
    return row ? row->recommendedItem : 0;
}

int ResultScoreData::GetNextKakeraCount(int world, int stage, int difficult, TotalRating rate) const {
    const KelbotStageData* row = FindStage(world, stage, difficult);
    if (!row) return 0;
    // `Max` means no rating, so it is treated as `Poor` and asks for the threshold one step above
    // that.
    return ThresholdAbove(rate == TotalRating::Max ? TotalRating::Poor : rate, row->maxScore).value_or(0);
}

float ResultScoreData::GetGuageRate(TotalRating rank) const {
    const TempData& attempt = *TempData::Instance();
    const KelbotStageData* row = FindStage(attempt.World(), attempt.Stage(), attempt.Difficult());
    if (!row) return 0;
    const std::optional<int> low = ThresholdOf(rank, row->maxScore);
    const std::optional<int> high = ThresholdAbove(rank, row->maxScore);
    if (!low || !high) return 0;
    // Rounding can make the two thresholds meet: 95 % of 100 becomes 100, which is also the full
    // score. The bar then counts as full, and the division by zero below is avoided.
    if (*high <= *low) return 1;
    // With a full score of 1230 and `Amazing` at 95 %, low is 1170 and high is 1230, so a score of
    // 1200 gives 0.5. A score under low gives a negative value.
    return static_cast<float>(attempt.Score() - *low) / static_cast<float>(*high - *low);
}

float ResultScoreData::CulcResultScore() { return static_cast<float>(TempData::Instance()->Score()); }

const KelbotResultData* ResultScoreData::GetRankData(int world, int stage, int difficult, std::string_view rank) const {
    return FindRow(m_resultData, &ScriptableResultData::StageList,
                   [&](const KelbotResultData& row) { return IsStage(row, world, stage, difficult) && row.rank == rank; });
}

std::string ResultScoreData::GetRankText(int world, int stage, int difficult, int totalScore) const {
    // As with the ratings, the stage's rows need the highest `totalScore` first, or a lower letter
    // hides a better one.
    const KelbotResultData* reached = FindRow(m_resultData, &ScriptableResultData::StageList, [&](const KelbotResultData& row) {
        return IsStage(row, world, stage, difficult) && row.totalScore <= totalScore;
    });
    return reached ? reached->rank : "";
}

TotalRating ResultScoreData::RatingOfRank(std::string_view rank) {
    constexpr std::array<std::string_view, 5> letters{"S", "A", "B", "C", "D"};
    // The position in the list is the enum value, so the letters must keep the order of
    // `TotalRating`. "B" gives 2; an unknown text gives the end position, 5.
    return static_cast<TotalRating>(std::ranges::find(letters, rank) - letters.begin());
}

int ResultScoreData::GetTimeRate(std::string_view rank) const {
    const TimeRateData* found =
        FindRow(m_timeData, &ScriptableTimeRateData::rateList, [&](const TimeRateData& row) { return row.rank == rank; });
    return found ? found->rate : 0;
}

const KelbotStageData* ResultScoreData::FindStage(int world, int stage, int difficult) const {
    return FindRow(m_stageData, &ScriptableStageData::StageList,
                   [&](const KelbotStageData& row) { return IsStage(row, world, stage, difficult); });
}

std::optional<int> ResultScoreData::ThresholdOf(TotalRating rank, int maxScore) const {
    const KakeraRateData* found = FindRow(m_kakeraData, &ScriptableKakeraRateData::rateList,
                                          [&](const KakeraRateData& row) { return row.rank == rank; });
    // An empty result keeps a missing row apart from a real threshold of 0.
    if (!found) return std::nullopt;
    return Threshold(*found, maxScore);
}

std::optional<int> ResultScoreData::ThresholdAbove(TotalRating rank, int maxScore) const {
    // Better ratings have smaller values, so the next one up is `rank` - 1. `Amazing` is 0 and has
    // nothing above it.
    if (rank == TotalRating::Amazing) return maxScore;
    return ThresholdOf(static_cast<TotalRating>(static_cast<int>(rank) - 1), maxScore);
}

}  // namespace kelbot
