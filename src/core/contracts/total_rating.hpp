#pragma once

namespace kelbot {

/// How well a stage was swept; the lower value is the better rating. `Max` is a stage that was never cleared.
enum class TotalRating { Amazing, Excelent, Great, Good, Poor, Max };

}  // namespace kelbot
