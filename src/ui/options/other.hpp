#pragma once

#include "core/tables/option_dialog_size_data.hpp"
#include "core/words/word_tag.hpp"

namespace engine {
class Animator;
class CanvasGroup;
class Label;
}  // namespace engine

namespace kelbot {

class CommonUIButton;
class OptionDialog;

/// The options panel's second page: the support mail, the legal texts, the credits and the language.
class Other : public Component {
public:
    /// One row. Content binds its `action` to one of the page's click handlers.
    struct OtherButtonObject {
        static void Describe(Type<OtherButtonObject>& type);

        /// Optional.
        Ref<Label> text;
        WordTag::Tag tag{};
        Ref<CommonUIButton> button;
        Event<> action;
    };

    static void Describe(Type<Other>& type);

    static constexpr std::string_view NEW_LINE_STRING = "\n";

    /// The close button and every row.
    void ButtonEnabled(bool enabled);

    /// These three act only once the page is fully shown.
    void OnClickClose();
    void OnClick_Terms();
    void OnClick_Privacy();

    void OnClick_Mail();
    void OnClick_RightNotation();
    void OnClick_Credit();
    void OnClick_Language();
    /// Logs the size that `m_TextRect` needs: an aid for laying a text out.
    void OnClick_Test();

    Ref<CommonUIButton> closeButton;
    Ref<Animator> m_animator;
    std::vector<OtherButtonObject> m_ButtonList;
    Ref<Label> m_TextRect;
    Ref<OptionDialog> m_OptionDialog;
    Ref<CanvasGroup> m_canvasGroup;

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

    bool IsFullyShown() const;
    void OpenText(WordTag::Tag title, WordTag::Tag text, OptionDialogSizeData::OPTION_DIALOG_TYPE type);
};

}  // namespace kelbot
