#pragma once

#include "core/contracts/language_type.hpp"
#include "core/words/word_tag.hpp"
#include "util/prelude.hpp"

namespace engine {
class Animator;
class Image;
class Label;
}  // namespace engine

namespace kelbot {

class CommonUIButton;

/// Says that the language has changed, and reloads the scene so that every text is made anew. It has no cancel.
class LanguageConfirmation : public Component {
public:
    static void Describe(Type<LanguageConfirmation>& type);

    /// Changes the language at once, but only in memory.
    void In(SELECT_LANGUAGE_TYPE type);
    /// Content binds `okButton` to this.
    void OnClickOK();

    Ref<Label> m_confirmationText;
    Ref<CommonUIButton> okButton;
    Ref<Animator> m_animator;

private:
    void OnStart() override { m_isClose = false; }
    void OnEnable() override { m_isClose = false; }

    SELECT_LANGUAGE_TYPE m_languageType = SELECT_LANGUAGE_TYPE::Japanese;
    bool m_isClose = false;
};

/// The options panel's choice of language.
class Language : public Component {
public:
    using SELECT_LANGUAGE_TYPE = kelbot::SELECT_LANGUAGE_TYPE;

    /// The row of one language.
    struct LanguageButtonObject {
        static void Describe(Type<LanguageButtonObject>& type);

        Ref<Label> text;
        Ref<Image> checkImage;
        WordTag::Tag tag{};
        Ref<CommonUIButton> button;
        Event<> action;
        bool IsSelect = false;
        SELECT_LANGUAGE_TYPE LanguageType = SELECT_LANGUAGE_TYPE::None;
    };

    static void Describe(Type<Language>& type);

    /// Moves the tick; nothing is saved.
    void SetLanguage(SELECT_LANGUAGE_TYPE type);
    void OnClickJapanese() { Choose(SELECT_LANGUAGE_TYPE::Japanese); }
    void OnClickEnglish() { Choose(SELECT_LANGUAGE_TYPE::English); }
    void OnClickClose();
    void OnClickOK();

    std::vector<LanguageButtonObject> m_ButtonList;
    Ref<Label> m_titleText;
    Ref<CommonUIButton> closeButton, okButton;
    Ref<Animator> m_animator;
    Ref<LanguageConfirmation> m_languageConfirmation;

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

    void Choose(SELECT_LANGUAGE_TYPE type);
    void Leave();

    SELECT_LANGUAGE_TYPE m_languageType = SELECT_LANGUAGE_TYPE::Japanese;
    /// The saved language when the dialog opened.
    SELECT_LANGUAGE_TYPE m_firstLanguageType = SELECT_LANGUAGE_TYPE::Japanese;
    bool m_isClose = false;
};

}  // namespace kelbot
