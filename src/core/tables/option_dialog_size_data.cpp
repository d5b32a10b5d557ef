#include "core/tables/option_dialog_size_data.hpp"

namespace kelbot {

ENGINE_ENUM(OptionDialogSizeData::OPTION_DIALOG_TYPE, RIGHT_NOTATION, CREDIT);
ENGINE_TYPE(OptionDialogSizeData) { type.FIELD(type).FIELD(fontSize).FIELD(alignment); }
ENGINE_TYPE(ScriptableOptionDialogSizeData, DataAsset) { type.FIELD(rateList); }

}  // namespace kelbot
