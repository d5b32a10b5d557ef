/*
 * Describes the text dialog's settings and gives each field of a row a Japanese display label.
 */
#include "core/tables/option_dialog_size_data.hpp"

#include "util/annotations/decoration_attributes.hpp"

namespace kelbot {

// Lists the enumerators by hand, so one added to the header must be added here as well.
ENGINE_ENUM(OptionDialogSizeData::OPTION_DIALOG_TYPE, RIGHT_NOTATION, CREDIT);
ENGINE_TYPE(OptionDialogSizeData) {
    type.FIELD(type).Annotate(CPRenameAttribute("ダイアログ表示タイプ"));
    type.FIELD(fontSize).Annotate(CPRenameAttribute("フォントサイズ"));
    type.FIELD(alignment).Annotate(CPRenameAttribute("フォントアライメント"));
}
ENGINE_TYPE(ScriptableOptionDialogSizeData, DataAsset) { type.FIELD(rateList); }

}  // namespace kelbot
