#pragma once

#include <compare>
#include <optional>

#include "core/tables/stage_lock_data.hpp"

namespace kelbot {

/// A stage at a difficulty, all counted from 0. Positions compare in the order in which they open.
struct StagePosition {
    static constexpr int kLevels = 3;
    static constexpr int kWorlds = 6;
    static constexpr int kStagesPerWorld = 4;

    /// The furthest that the save has open.
    static StagePosition HighestOpen();
    /// The one that a clear has earned but the home screen has not opened yet, if any.
    static std::optional<StagePosition> DueToOpen();

    bool IsOpen() const { return *this <= HighestOpen(); }
    /// Makes this the save's furthest open position, in memory.
    void Open() const;
    /// Its row in the lock table: 1 to 24, at any difficulty.
    int StageIndex() const { return world * kStagesPerWorld + stage + 1; }

    auto operator<=>(const StagePosition&) const = default;

    int level = 0;
    int world = 0;
    int stage = 0;
};

/// What a row of the lock table asks for: "Rank:B:2" is rank B or better in two of the world's stages.
struct RankRule {
    /// Nothing when the row asks for no rank, or does not say in how many stages.
    static std::optional<RankRule> Of(const KelbotStageLockData& row);

    /// Only records at normal difficulty count. An unknown letter is "S"; a count that is no number asks for nothing.
    bool IsMetIn(int world) const;

    std::string letter;
    std::string count;
};

}  // namespace kelbot
