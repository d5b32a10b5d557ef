/*
 * Describes the tips and, separately, the choice of tips for each stage; both assets call their
 * list `TipsList`.
 */
#include "core/tables/tips_data.hpp"

namespace kelbot {

ENGINE_TYPE(KelbotTipsData) { type.FIELD(index).FIELD(title).FIELD(jpn).FIELD(eng).FIELD(hideWhenAdsDisabled); }
ENGINE_TYPE(ScriptableTipsData, DataAsset) { type.FIELD(TipsList); }

ENGINE_TYPE(KelbotStageTipsData) { type.FIELD(index).FIELD(world).FIELD(stage).FIELD(tipsList); }
ENGINE_TYPE(ScriptableStageTipsData, DataAsset) { type.FIELD(TipsList); }

}  // namespace kelbot
