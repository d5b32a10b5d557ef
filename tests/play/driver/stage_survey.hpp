#pragma once

#include <string>
#include <vector>

namespace drive {

/// What the spawners of the active scene will give, counted before any of them has gone.
struct StageSurvey {
    static StageSurvey OfActiveScene();

    /// The stage's full score: its scoring dust, rounded down to tens like the thresholds of the ratings.
    int FullScore() const { return dust / 10 * 10; }

    int dust = 0;
    /// The ids of the collection's items that lie in the stage, as against those that enemies drop.
    std::vector<std::string> lostItems;
    /// Every id that can come out.
    std::vector<std::string> items;
};

}  // namespace drive
