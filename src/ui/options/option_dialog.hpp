#pragma once

#include "core/tables/option_dialog_size_data.hpp"

namespace engine {
class Animator;
class CanvasGroup;
class Label;
class RectTransform;
}  // namespace engine

namespace kelbot {

class CommonUIButton;
class Option;

/// The options panel's dialog for a long text.
class OptionDialog : public Component {
public:
    using OPTION_DIALOG_TYPE = OptionDialogSizeData::OPTION_DIALOG_TYPE;

    static void Describe(Type<OptionDialog>& type);

    /// Fills the dialog and opens it. Its close button stays off until the opening animation turns it on.
    void SetupDialog(std::string title, std::string text, OPTION_DIALOG_TYPE type);
    void ButtonEnabled(bool enabled);
    /// Closes the dialog only once it is fully shown.
    void OnClickClose();

    Ref<Label> m_Title, m_TextRect;
    /// Takes the size of the text.
    Ref<RectTransform> m_Rect;
    Ref<Animator> m_animator;
    Ref<CommonUIButton> closeButton;
    Ref<CanvasGroup> m_canvasGroup;
    Asset<ScriptableOptionDialogSizeData> m_optionDialogSizeData;
    Ref<Option> m_option;

private:
    void OnStart() override { FitToText(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { m_optionDialogSizeData = nullptr; }

    void FitToText();
    void Animate(std::string_view trigger);
};

}  // namespace kelbot
