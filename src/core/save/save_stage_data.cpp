#include "core/save/save_stage_data.hpp"

#include <charconv>

#include "core/score/result_score_data.hpp"

namespace kelbot {
namespace {

/// World, stage and difficulty; nothing for a tag that is not three numbers.
std::optional<std::array<int, 3>> ParseTag(std::string_view tag) {
    const std::vector<std::string> pieces = Split(tag, '_');
    std::array<int, 3> numbers{};
    if (pieces.size() != numbers.size()) return std::nullopt;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        const char* end = pieces[i].data() + pieces[i].size();
        const auto parsed = std::from_chars(pieces[i].data(), end, numbers[i]);
        if (parsed.ec != std::errc() || parsed.ptr != end) return std::nullopt;
    }
    return numbers;
}

int TutorialBit(int index) { return static_cast<int>(1u << (index & 31)); }

}  // namespace

ENGINE_TYPE(StageData) { type.FIELD(m_tag).FIELD(m_score).FIELD(m_time); }

ENGINE_TYPE(SaveStageData) {
    type.FIELD(m_stageDataList).FIELD(m_lastPlayWorld).FIELD(m_lastPlayLevel);
    type.FIELD(m_HighestClearWorld).FIELD(m_HighestClearStage).FIELD(m_HighestClearLevel);
    type.FIELD(m_HighestOpenWorld).FIELD(m_HighestOpenStage).FIELD(m_HighestOpenLevel);
    type.FIELD(m_tutorialFlag).AfterLoad(&SaveStageData::DropEmptyRecords);
}

void SaveStageData::AddStageData(int world, int stage, int difficult, int score, int time) {
    StageData* record = GetStageData(world, stage, difficult);
    if (!record) {
        record = m_stageDataList.emplace_back(std::make_shared<StageData>()).get();
        record->SetTag(Format(STAGE_FORMAT, world, stage, difficult));
    }
    record->SetScore(score);
    record->SetTime(time);
}

StageData* SaveStageData::GetStageData(int world, int stage, int difficult) const {
    const auto found =
        std::ranges::find(m_stageDataList, Format(STAGE_FORMAT, world, stage, difficult), &StageData::Tag);
    return found == m_stageDataList.end() ? nullptr : found->get();
}

int SaveStageData::GetStageRankNum(TotalRating rank) const {
    int count = 0;
    for (const auto& record : m_stageDataList) {
        const auto position = ParseTag(record->Tag());
        if (!position) continue;
        const auto [world, stage, difficult] = *position;
        if (ResultScoreData::GetTotalResult(world, stage, difficult, record->Score(), record->Time()) <= rank) ++count;
    }
    return count;
}

void SaveStageData::AddTutorialFlag(int index) { m_tutorialFlag |= TutorialBit(index); }

bool SaveStageData::GetTutorialFlag(int index) const { return (m_tutorialFlag & TutorialBit(index)) != 0; }

bool SaveStageData::IsOpenNewStage() const {
    return m_HighestOpenWorld == m_HighestClearWorld && m_HighestOpenStage == m_HighestClearStage &&
           m_HighestOpenLevel == m_HighestClearLevel;
}

}  // namespace kelbot
