/*
 * Lets the player tick a language and applies it after a confirmation. Language holds two values,
 * the one read on enabling and the one now ticked, and OK compares them: equal values just close
 * the dialog, different ones go to LanguageConfirmation. That class sets the new language, and its
 * own OK saves and loads the title scene.
 */
#include "ui/dialogs/language.hpp"

#include "core/save/kelbot_save.hpp"
#include "core/scenes/loading_scene_manager.hpp"
#include "engine/animation/animator.hpp"
#include "engine/widgets/image.hpp"
#include "engine/widgets/label.hpp"
#include "ui/kit/screen_helpers.hpp"
#include "ui/title/home_ui_selector.hpp"

namespace kelbot {

using namespace screens;

ENGINE_TYPE(LanguageConfirmation, Component) {
    type.FIELD(m_confirmationText).FIELD(okButton).FIELD(m_animator).OPERATION(OnClickOK);
}

ENGINE_TYPE(Language::LanguageButtonObject) {
    type.FIELD(text).FIELD(checkImage).FIELD(tag).FIELD(button).FIELD(action).FIELD(IsSelect).FIELD(LanguageType);
}

ENGINE_TYPE(Language, Component) {
    type.FIELD(m_ButtonList).FIELD(m_titleText).FIELD(closeButton).FIELD(okButton).FIELD(m_animator);
    type.FIELD(m_languageConfirmation).OPERATION(OnClickJapanese).OPERATION(OnClickEnglish);
}

void LanguageConfirmation::In(SELECT_LANGUAGE_TYPE type) {
    m_languageType = type;
    // The language is set before Word is called, so the message is looked up with the new choice
    // in place.
    KelbotSave::Instance()->SystemData().SetLanguage(m_languageType);
    m_confirmationText->text = Word(WordTag::Tag::LANGUAGE_CONFIRMATION);
    if (m_animator) m_animator->SetTrigger("IN");
}

void LanguageConfirmation::OnClickOK() {
    if (m_isClose) return;
    PlaySE(SoundIndex::SE_DECIDE);
    // Until this save the new language is held in memory, so it has to come before the scene is
    // left.
    KelbotSave::Instance()->AllSave();
    HomeUISelector::SelectionFromPreviousScene() = HomeUISelector::Selection::Title;
    LoadingSceneManager::LoadScene("Title");
}

void Language::OnStart() {
    m_titleText->text = Word(WordTag::Tag::OPTION_LANGUAGE_TITLE);
    m_isClose = false;
}

void Language::OnEnable() {
    m_firstLanguageType = KelbotSave::Instance()->SystemData().Language();
    SetLanguage(m_firstLanguageType);
    m_isClose = false;
    closeButton->GetAction().Add(this, &Language::OnClickClose);
    okButton->GetAction().Add(this, &Language::OnClickOK);
    for (std::size_t row = 0; row < m_ButtonList.size(); ++row) {
        // A row whose action has no listeners is left unbound, so a press on it does nothing here.
        if (!m_ButtonList[row].action.HasListeners()) continue;
        // The lambda keeps the row's index, not a reference into the vector, and `at` checks it
        // when the button is pressed.
        m_ButtonList[row].button->GetAction().Add(this, [this, row] { m_ButtonList.at(row).action(); });
    }
}

void Language::OnDisable() {
    Unbind(closeButton);
    Unbind(okButton);
    for (const LanguageButtonObject& row : m_ButtonList) Unbind(row.button);
}

void Language::SetLanguage(SELECT_LANGUAGE_TYPE type) {
    m_languageType = type;
    for (LanguageButtonObject& row : m_ButtonList) {
        row.IsSelect = row.LanguageType == type;
        row.checkImage->SetEnabled(row.IsSelect);
    }
}

void Language::Choose(SELECT_LANGUAGE_TYPE type) {
    PlaySE(SoundIndex::SE_DECIDE);
    SetLanguage(type);
}

void Language::OnClickClose() {
    if (m_isClose) return;
    PlaySE(SoundIndex::SE_CROSS_BUTTON);
    Leave();
}

void Language::OnClickOK() {
    if (m_isClose) return;
    PlaySE(SoundIndex::SE_DECIDE);
    // Opened with Japanese and ticked English, OK raises the confirmation and this dialog stays
    // open. Ticked back to Japanese, OK closes it with nothing changed.
    if (m_languageType == m_firstLanguageType) {
        Leave();
    } else if (m_languageConfirmation) {
        m_languageConfirmation->In(m_languageType);
    }
}

void Language::Leave() {
    m_isClose = true;
    if (m_animator) m_animator->SetTrigger("Language_OUT");
}

}  // namespace kelbot
