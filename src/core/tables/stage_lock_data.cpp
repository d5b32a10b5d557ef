/*
 * Describes the fields of the stage lock rows and their asset.
 */
#include "core/tables/stage_lock_data.hpp"

namespace kelbot {

ENGINE_TYPE(KelbotStageLockData) { type.FIELD(stageIndex).FIELD(unlock); }
ENGINE_TYPE(ScriptableStageLockData, DataAsset) { type.FIELD(LockDataList); }

}  // namespace kelbot
