/*
 * Describes the fields of the two-language text rows and their asset.
 */
#include "core/tables/localize_data.hpp"

namespace kelbot {

ENGINE_TYPE(KelbotLocalizeData) { type.FIELD(id).FIELD(tag).FIELD(japanese).FIELD(english); }
ENGINE_TYPE(ScriptableLocalizeData, DataAsset) { type.FIELD(DataList); }

}  // namespace kelbot
