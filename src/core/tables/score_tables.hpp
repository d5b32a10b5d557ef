#pragma once

#include "core/contracts/total_rating.hpp"
#include "util/prelude.hpp"

namespace kelbot {

/// What one stage holds at one difficulty. World, stage and difficulty are counted from 0.
struct KelbotStageData {
    static void Describe(Type<KelbotStageData>& type);

    int World() const { return world; }
    void SetWorld(int value) { world = value; }
    int Stage() const { return stage; }
    void SetStage(int value) { stage = value; }
    int Difficult() const { return difficult; }
    void SetDifficult(int value) { difficult = value; }
    int MaxScore() const { return maxScore; }
    void SetMaxScore(int value) { maxScore = value; }
    int Time() const { return time; }
    void SetTime(int value) { time = value; }
    int StageLv() const { return stageLv; }
    void SetStageLv(int value) { stageLv = value; }
    int RecommendedItem() const { return recommendedItem; }
    void SetRecommendedItem(int value) { recommendedItem = value; }

    int world = 0;
    int stage = 0;
    int difficult = 0;
    /// All the dust that the stage can yield.
    int maxScore = 0;
    int time = 0;
    int stageLv = 0;
    /// An `AdsManager::REWARD_TYPE`.
    int recommendedItem = 0;
};

struct ScriptableStageData : DataAsset {
    static void Describe(Type<ScriptableStageData>& type);

    std::vector<KelbotStageData> StageList;
};

/// What it takes to earn a rating. The best rating's row comes first.
struct KakeraRateData {
    static void Describe(Type<KakeraRateData>& type);

    TotalRating Rank() const { return rank; }
    void SetRank(TotalRating value) { rank = value; }
    int Rate() const { return rate; }
    void SetRate(int value) { rate = value; }

    TotalRating rank = TotalRating::Amazing;
    /// Percent of the stage's full score.
    int rate = 0;
};

struct ScriptableKakeraRateData : DataAsset {
    static void Describe(Type<ScriptableKakeraRateData>& type);

    std::vector<KakeraRateData> rateList;
};

/// A grade letter of one stage, with its marks. Play rates by `KakeraRateData` instead.
struct KelbotResultData {
    static void Describe(Type<KelbotResultData>& type);

    int World() const { return world; }
    void SetWorld(int value) { world = value; }
    int Stage() const { return stage; }
    void SetStage(int value) { stage = value; }
    int Difficult() const { return difficult; }
    void SetDifficult(int value) { difficult = value; }
    const std::string& Rank() const { return rank; }
    void SetRank(std::string value) { rank = std::move(value); }
    int Score() const { return score; }
    void SetScore(int value) { score = value; }
    int Time() const { return time; }
    void SetTime(int value) { time = value; }
    int TotalScore() const { return totalScore; }
    void SetTotalScore(int value) { totalScore = value; }

    int world = 0;
    int stage = 0;
    int difficult = 0;
    std::string rank;
    int score = 0;
    int time = 0;
    int totalScore = 0;
};

struct ScriptableResultData : DataAsset {
    static void Describe(Type<ScriptableResultData>& type);

    std::vector<KelbotResultData> StageList;
};

/// The share of the time limit that goes with a grade letter. Play does not rate time.
struct TimeRateData {
    static void Describe(Type<TimeRateData>& type);

    const std::string& Rank() const { return rank; }
    void SetRank(std::string value) { rank = std::move(value); }
    int Rate() const { return rate; }
    void SetRate(int value) { rate = value; }

    std::string rank;
    /// Percent.
    int rate = 0;
};

struct ScriptableTimeRateData : DataAsset {
    static void Describe(Type<ScriptableTimeRateData>& type);

    std::vector<TimeRateData> rateList;
};

}  // namespace kelbot
