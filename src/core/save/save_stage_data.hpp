#pragma once

#include "core/contracts/total_rating.hpp"
#include "util/prelude.hpp"

namespace kelbot {

/// The stored result of one stage at one difficulty.
class StageData {
public:
    static void Describe(Type<StageData>& type);

    const std::string& Tag() const { return m_tag; }
    void SetTag(std::string value) { m_tag = std::move(value); }
    int Score() const { return m_score; }
    void SetScore(int value) { m_score = value; }
    int Time() const { return m_time; }
    void SetTime(int value) { m_time = value; }

private:
    /// World, stage and difficulty: "2_3_1".
    std::string m_tag;
    int m_score = 0;
    int m_time = 0;
};

/// The save block of stage records and of how far the player has come. World, stage and difficulty ("level") are
/// counted from 0.
class SaveStageData {
public:
    static void Describe(Type<SaveStageData>& type);

    static constexpr const char* STAGE_FORMAT = "{0:D}_{1:D}_{2:D}";
    static constexpr int LAST_WORLD = 5;
    static constexpr int LAST_STAGE = 3;

    /// Overwrites an earlier record, even a better one.
    void AddStageData(int world, int stage, int difficult, int score, int time);
    /// Null for a stage that was never played to its result.
    StageData* GetStageData(int world, int stage, int difficult) const;
    /// The number of records rated `rank` or better.
    int GetStageRankNum(TotalRating rank) const;

    void AddTutorialFlag(int index);
    bool GetTutorialFlag(int index) const;

    /// The furthest open stage has been cleared, so the next is due to open.
    bool IsOpenNewStage() const;
    bool IsClearLastStage() const { return m_HighestClearWorld == LAST_WORLD && m_HighestClearStage == LAST_STAGE; }

    int LastPlayWorld() const { return m_lastPlayWorld; }
    void SetLastPlayWorld(int value) { m_lastPlayWorld = value; }
    int LastPlayLevel() const { return m_lastPlayLevel; }
    void SetLastPlayLevel(int value) { m_lastPlayLevel = value; }
    int HighestClearWorld() const { return m_HighestClearWorld; }
    void SetHighestClearWorld(int value) { m_HighestClearWorld = value; }
    int HighestClearStage() const { return m_HighestClearStage; }
    void SetHighestClearStage(int value) { m_HighestClearStage = value; }
    int HighestClearLevel() const { return m_HighestClearLevel; }
    void SetHighestClearLevel(int value) { m_HighestClearLevel = value; }
    int HighestOpenWorld() const { return m_HighestOpenWorld; }
    void SetHighestOpenWorld(int value) { m_HighestOpenWorld = value; }
    int HighestOpenStage() const { return m_HighestOpenStage; }
    void SetHighestOpenStage(int value) { m_HighestOpenStage = value; }
    int HighestOpenLevel() const { return m_HighestOpenLevel; }
    void SetHighestOpenLevel(int value) { m_HighestOpenLevel = value; }

private:
    void DropEmptyRecords() { std::erase(m_stageDataList, nullptr); }
    /// Drops repeated records, and makes the positions agree where the home screen needs them to.
    void MendPositions(Repairs& repairs);

    /// Callers keep a record while the list grows, so each has an address of its own.
    std::vector<std::shared_ptr<StageData>> m_stageDataList;
    int m_lastPlayWorld = 0;
    int m_lastPlayLevel = 0;
    int m_HighestClearWorld = -1;
    int m_HighestClearStage = -1;
    int m_HighestClearLevel = -1;
    int m_HighestOpenWorld = 0;
    int m_HighestOpenStage = 0;
    int m_HighestOpenLevel = 0;
    /// One bit for each tutorial that has been shown.
    int m_tutorialFlag = 0;
};

}  // namespace kelbot
