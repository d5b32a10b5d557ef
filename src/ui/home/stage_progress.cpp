/*
 * Works out from the save which stage opens next, and whether a world's records meet a rank rule
 * from the lock table. DueToOpen only computes the position; the save's furthest open stage moves
 * when Open is called on it.
 */
#include "ui/home/stage_progress.hpp"

#include <charconv>

#include "core/save/kelbot_save.hpp"
#include "core/score/result_score_data.hpp"

namespace kelbot {
namespace {

SaveStageData& Saved() { return KelbotSave::Instance()->StageData(); }

std::optional<int> ParseInteger(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    // The whole text must be a number: "3" gives 3, while "3x", an empty text, a leading space or
    // a value too large for int gives nothing.
    const std::from_chars_result result = std::from_chars(text.data(), end, value);
    if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
    return value;
}

}  // namespace

StagePosition StagePosition::HighestOpen() {
    const SaveStageData& saved = Saved();
    return {saved.HighestOpenLevel(), saved.HighestOpenWorld(), saved.HighestOpenStage()};
}

std::optional<StagePosition> StagePosition::DueToOpen() {
    if (!Saved().IsOpenNewStage()) return std::nullopt;
    // Counts up like digits: stage first, then world, then difficulty, with the lower parts back
    // at 0. After the last stage of the last world the next difficulty starts at world 0, and
    // after the very last position nothing is due.
    const auto [level, world, stage] = HighestOpen();
    if (stage + 1 < kStagesPerWorld) return StagePosition{level, world, stage + 1};
    if (world + 1 < kWorlds) return StagePosition{level, world + 1, 0};
    if (level + 1 < kLevels) return StagePosition{level + 1, 0, 0};
    return std::nullopt;
}

// Overwrites all three parts without comparing, so opening an earlier position would move the
// furthest one back.
void StagePosition::Open() const {
    SaveStageData& saved = Saved();
    saved.SetHighestOpenLevel(level);
    saved.SetHighestOpenWorld(world);
    saved.SetHighestOpenStage(stage);
}

std::optional<RankRule> RankRule::Of(const KelbotStageLockData& row) {
    // "Rank:A:3" gives the letter "A" and the count "3"; further parts are ignored.
    const std::vector<std::string> parts = Split(row.Unlock(), ':');
    if (parts.size() < 3 || parts[0] != "Rank") return std::nullopt;
    return RankRule{parts[1], parts[2]};
}

bool RankRule::IsMetIn(int world) const {
    const std::optional<int> required = ParseInteger(Trim(count));
    // A count that is not a number sets no condition, so the rule passes.
    if (!required) return true;

    TotalRating wanted = ResultScoreData::RatingOfRank(letter);
    if (wanted == TotalRating::Max) wanted = TotalRating::Amazing;
    int reached = 0;
    for (int stage = 0; stage < StagePosition::kStagesPerWorld; ++stage) {
        // Only records of difficulty 0 count, whichever one is selected.
        const StageData* record = Saved().GetStageData(world, stage, 0);
        // Lower ratings are better, so this accepts the wanted rating and anything above it in
        // rank.
        if (record && ResultScoreData::GetTotalResult(world, stage, 0, record->Score(), record->Time()) <= wanted) {
            ++reached;
        }
    }
    return reached >= *required;
}

}  // namespace kelbot
