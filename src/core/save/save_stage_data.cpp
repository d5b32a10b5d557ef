#include "core/save/save_stage_data.hpp"

#include <charconv>

#include "core/save/stored_values.hpp"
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

/// Normal, hard and very hard.
constexpr int kLastLevel = 2;

/// A tag as `STAGE_FORMAT` writes it, of a stage that the game has. Any other is never looked up.
bool IsStageTag(const std::string& tag) {
    const auto position = ParseTag(tag);
    if (!position) return false;
    const auto [world, stage, difficult] = *position;
    return world >= 0 && world <= SaveStageData::LAST_WORLD && stage >= 0 && stage <= SaveStageData::LAST_STAGE &&
           difficult >= 0 && difficult <= kLastLevel && Format(SaveStageData::STAGE_FORMAT, world, stage, difficult) == tag;
}

/// Difficulty, world and stage, in the order in which stages open.
std::array<int, 3> InOpeningOrder(int world, int stage, int level) { return {level, world, stage}; }

}  // namespace

ENGINE_TYPE(StageData) {
    type.FIELD(m_tag).Accepts<std::string>(&IsStageTag, "a stage as world_stage_difficulty").Required();
    type.FIELD(m_score).Within(0, kMostCounted).FIELD(m_time).Within(0, kMostCounted);
}

ENGINE_TYPE(SaveStageData) {
    type.FIELD(m_stageDataList);
    type.FIELD(m_lastPlayWorld).Within(0, LAST_WORLD).FIELD(m_lastPlayLevel).Within(0, kLastLevel);
    // -1 in all three: nothing cleared yet.
    type.FIELD(m_HighestClearWorld).Within(-1, LAST_WORLD).FIELD(m_HighestClearStage).Within(-1, LAST_STAGE);
    type.FIELD(m_HighestClearLevel).Within(-1, kLastLevel);
    type.FIELD(m_HighestOpenWorld).Within(0, LAST_WORLD).FIELD(m_HighestOpenStage).Within(0, LAST_STAGE);
    type.FIELD(m_HighestOpenLevel).Within(0, kLastLevel);
    type.FIELD(m_tutorialFlag).AfterLoad(&SaveStageData::DropEmptyRecords).Mend(&SaveStageData::MendPositions);
}

void SaveStageData::MendPositions(Repairs& repairs) {
    DropRepeated(m_stageDataList, [](const std::shared_ptr<StageData>& record) { return record->Tag(); },
                 "m_stageDataList", repairs);

    // A cleared position is a whole one, or none.
    const std::array cleared{m_HighestClearWorld, m_HighestClearStage, m_HighestClearLevel};
    if (std::ranges::count(cleared, -1) % 3 != 0) {
        repairs.Add(Format("m_HighestClearWorld, m_HighestClearStage and m_HighestClearLevel are {0}, {1} and {2}, "
                           "which is no stage: they take -1",
                           cleared[0], cleared[1], cleared[2]));
        m_HighestClearWorld = m_HighestClearStage = m_HighestClearLevel = -1;
    }
    // Only an open stage can be cleared; the clear is taken as the truth, so that no progress is lost and the next
    // stage opens as after any clear. Were the open position left behind, no clear would ever equal it again.
    if (m_HighestClearWorld >= 0 && InOpeningOrder(m_HighestClearWorld, m_HighestClearStage, m_HighestClearLevel) >
                                        InOpeningOrder(m_HighestOpenWorld, m_HighestOpenStage, m_HighestOpenLevel)) {
        repairs.Add(Format("m_HighestOpenWorld, m_HighestOpenStage and m_HighestOpenLevel are {0}, {1} and {2}, "
                           "short of the stage cleared: they take {3}, {4} and {5}",
                           m_HighestOpenWorld, m_HighestOpenStage, m_HighestOpenLevel, m_HighestClearWorld,
                           m_HighestClearStage, m_HighestClearLevel));
        m_HighestOpenWorld = m_HighestClearWorld;
        m_HighestOpenStage = m_HighestClearStage;
        m_HighestOpenLevel = m_HighestClearLevel;
    }
    // The home screen opens a stage that is due on the page of the world last played, and only a clear in the open
    // world makes one due: the player has just played there.
    if (IsOpenNewStage() && m_lastPlayWorld != m_HighestOpenWorld) {
        repairs.Add(Format("m_lastPlayWorld is {0}, though the stage to open next follows one cleared in world {1}: it "
                           "takes {1}",
                           m_lastPlayWorld, m_HighestOpenWorld));
        m_lastPlayWorld = m_HighestOpenWorld;
    }
    // The home screen opens on the world and difficulty last played. Beyond the furthest open stage's, in the order
    // in which stages open, it would show no stage that can be played.
    if (std::array{m_lastPlayLevel, m_lastPlayWorld} > std::array{m_HighestOpenLevel, m_HighestOpenWorld}) {
        repairs.Add(Format("m_lastPlayWorld and m_lastPlayLevel are {0} and {1}, beyond the open stages: they take {2} "
                           "and {3}",
                           m_lastPlayWorld, m_lastPlayLevel, m_HighestOpenWorld, m_HighestOpenLevel));
        m_lastPlayWorld = m_HighestOpenWorld;
        m_lastPlayLevel = m_HighestOpenLevel;
    }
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
