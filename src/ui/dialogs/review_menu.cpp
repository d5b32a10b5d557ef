/*
 * Asks a yes-or-no question, plays the closing animation on either answer and then tells the owner
 * through a callback. Yes also records a flag in the save and opens the store page. The home
 * screen calls Initialized each time it is enabled, so the buttons are rebound there.
 */
#include "ui/dialogs/review_menu.hpp"

#include "core/save/kelbot_save.hpp"
#include "core/settings/build_settings.hpp"
#include "engine/animation/animator.hpp"
#include "engine/services/services.hpp"
#include "engine/widgets/label.hpp"
#include "ui/kit/screen_helpers.hpp"

namespace kelbot {

using namespace screens;

ENGINE_TYPE(ReviewMenu, Component) {
    type.FIELD(m_animator).FIELD(m_text).FIELD(m_yesText).FIELD(m_noText).FIELD(m_yesButton).FIELD(m_noButton);
}

void ReviewMenu::Initialized(std::function<void()> closeCallback) {
    Rebind(*m_yesButton, this, &ReviewMenu::OnClickYes);
    Rebind(*m_noButton, this, &ReviewMenu::OnClickNo);
    m_text->text = Word(WordTag::Tag::REVIEW_TEXT);
    m_yesText->text = Word(WordTag::Tag::REVIEW_YES);
    m_noText->text = Word(WordTag::Tag::REVIEW_NO);
    m_closeCallback = std::move(closeCallback);
}

void ReviewMenu::OnClickYes() {
    PlaySE(SoundIndex::SE_DECIDE);
    m_animator->SetTrigger("Review_OUT");
    // The flag is saved before the store page opens, so it is kept even if the player never comes
    // back.
    KelbotSave::Instance()->GameData().SetReviewFlag(true);
    KelbotSave::Instance()->GameDataSave();
    Services::Get().device->OpenAddress(BuildSettings::Get().storePage);
    if (m_closeCallback) m_closeCallback();
}

void ReviewMenu::OnClickNo() {
    PlaySE(SoundIndex::SE_OPEN);
    m_animator->SetTrigger("Review_OUT");
    if (m_closeCallback) m_closeCallback();
}

}  // namespace kelbot
