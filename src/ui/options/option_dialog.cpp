/*
 * Shows a long text in a dialog sized to fit it. `SetupDialog` opens it and `OnClickClose` closes
 * it; both end in `Animate`, which locks the options panel and the close button as the animation
 * starts. This class does not undo either lock itself: that is left to calls from outside.
 */
#include "ui/options/option_dialog.hpp"

#include "engine/animation/animator.hpp"
#include "engine/widgets/canvas_group.hpp"
#include "engine/widgets/label.hpp"
#include "ui/kit/screen_helpers.hpp"
#include "ui/options/option.hpp"

namespace kelbot {

using namespace screens;

ENGINE_TYPE(OptionDialog, Component) {
    type.FIELD(m_Title).FIELD(m_TextRect).FIELD(m_Rect).FIELD(m_animator).FIELD(closeButton).FIELD(m_canvasGroup);
    type.FIELD(m_optionDialogSizeData).FIELD(m_option);
}

void OptionDialog::OnEnable() { closeButton->GetAction().Add(this, &OptionDialog::OnClickClose); }

void OptionDialog::OnDisable() { Unbind(closeButton); }

void OptionDialog::SetupDialog(std::string title, std::string text, OPTION_DIALOG_TYPE type) {
    m_Title->text = std::move(title);
    m_TextRect->text = std::move(text);
    const std::vector<OptionDialogSizeData>& rows = m_optionDialogSizeData->rateList;
    // A type without a row leaves the label's font size and alignment as they were.
    if (const auto row = std::ranges::find(rows, type, &OptionDialogSizeData::type); row != rows.end()) {
        m_TextRect->fontSize = row->FontSize();
        m_TextRect->alignment = row->Alignment();
    }
    // Measured only now, because the preferred size depends on the text and font size set above.
    FitToText();
    Animate("Dialog_IN");
}

void OptionDialog::ButtonEnabled(bool enabled) { closeButton->SetEnabled(enabled); }

void OptionDialog::OnClickClose() {
    PlaySE(SoundIndex::SE_CROSS_BUTTON);
    // During a fade the alpha is below 1, so a press then gives only the sound.
    if (m_animator && m_canvasGroup->alpha == 1) Animate("Dialog_OUT");
}

void OptionDialog::FitToText() { m_Rect->SetSize({m_TextRect->PreferredWidth(), m_TextRect->PreferredHeight()}); }

void OptionDialog::Animate(std::string_view trigger) {
    if (m_option) m_option->Lock();
    if (m_animator) m_animator->SetTrigger(trigger);
    ButtonEnabled(false);
}

}  // namespace kelbot
