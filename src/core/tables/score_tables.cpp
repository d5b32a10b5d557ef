/*
 * Describes four tables, each as a row type followed by the asset that holds its rows.
 */
#include "core/tables/score_tables.hpp"

namespace kelbot {

ENGINE_TYPE(KelbotStageData) { type.FIELD(world).FIELD(stage).FIELD(difficult).FIELD(maxScore).FIELD(time).FIELD(stageLv).FIELD(recommendedItem); }
ENGINE_TYPE(ScriptableStageData, DataAsset) { type.FIELD(StageList); }

// Here `rank` is a `TotalRating`; in the result and time tables it is text, so the ranks cannot be
// compared directly.
ENGINE_TYPE(KakeraRateData) { type.FIELD(rank).FIELD(rate); }
ENGINE_TYPE(ScriptableKakeraRateData, DataAsset) { type.FIELD(rateList); }

ENGINE_TYPE(KelbotResultData) { type.FIELD(world).FIELD(stage).FIELD(difficult).FIELD(rank).FIELD(score).FIELD(time).FIELD(totalScore); }
ENGINE_TYPE(ScriptableResultData, DataAsset) { type.FIELD(StageList); }

ENGINE_TYPE(TimeRateData) { type.FIELD(rank).FIELD(rate); }
ENGINE_TYPE(ScriptableTimeRateData, DataAsset) { type.FIELD(rateList); }

}  // namespace kelbot
