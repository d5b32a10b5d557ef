/*
 * Keeps the agree button covered until KelbotWebView reports both pages as loaded. OnStart sets
 * the texts, covers the button and registers _CloseDialog as the web view's close action, so the
 * check runs each time a page has closed. The terms and privacy buttons share OpenPage, and the no
 * and error buttons bring the error panel in and out. What agreeing does is supplied from outside
 * through SetAgreeAction.
 */
#include "ui/title/privacy_policy_ui.hpp"

#include "engine/animation/animator.hpp"
#include "engine/services/services.hpp"
#include "engine/widgets/label.hpp"
#include "engine/widgets/scrollbar.hpp"
#include "ui/kit/guarded_call.hpp"
#include "ui/kit/screen_helpers.hpp"
#include "ui/options/option_dialog.hpp"
#include "ui/title/kelbot_web_view.hpp"

namespace kelbot {

using namespace screens;

ENGINE_TYPE(PrivacyPolicyUI, Component) {
    type.FIELD(m_animator).FIELD(m_dialog).FIELD(m_dialogScrollbar);
    type.FIELD(m_termsButton).FIELD(m_privacyButton).FIELD(m_agreeButton).FIELD(m_noButton).FIELD(m_errorButton);
    type.FIELD(m_termsText).FIELD(m_termsButtonText).FIELD(m_privacyButtonText).FIELD(m_agreeButtonText);
    type.FIELD(m_notAgreeButtonText).FIELD(m_errorText).FIELD(m_errorButtonText);
    type.FIELD(m_agreeBtnDisable).FIELD(m_privacyBtnDisable);
}

void PrivacyPolicyUI::OnStart() {
    using enum WordTag::Tag;
    m_termsText->text = Word(TERMS_TITLE);
    m_termsButtonText->text = Word(OPTION_TERM_TITLE);
    m_privacyButtonText->text = Word(OPTION_PRIVACY_TITLE);
    m_agreeButtonText->text = Word(TERMS_AGREE);
    m_notAgreeButtonText->text = Word(TERMS_NOT_AGREE);
    m_errorText->text = Word(TERMS_ERROR);
    m_errorButtonText->text = Word(COMMON_BUTTON_YES);
    CoverAgreeButton(true);
    // Needs a KelbotWebView in the scene, because Instance returns an empty reference when there
    // is none.
    KelbotWebView::Instance()->SetCloseAction(GuardedCall(this, &PrivacyPolicyUI::_CloseDialog));
}

void PrivacyPolicyUI::OnEnable() {
    m_termsButton->GetAction().Add(this, &PrivacyPolicyUI::OnClickTerms);
    m_privacyButton->GetAction().Add(this, &PrivacyPolicyUI::OnClickPrivacy);
    m_noButton->GetAction().Add(this, &PrivacyPolicyUI::OnClickNo);
    m_errorButton->GetAction().Add(this, &PrivacyPolicyUI::OnClickError);
}

void PrivacyPolicyUI::OnDisable() {
    // Undoes the four bindings of OnEnable, so that enabling again does not leave a handler bound
    // twice. The agree button is left out, as OnEnable would not restore its action.
    for (const auto& button : {m_termsButton, m_privacyButton, m_noButton, m_errorButton}) Unbind(button);
}

void PrivacyPolicyUI::SetAgreeAction(std::function<void()> action) { Rebind(*m_agreeButton, std::move(action)); }

void PrivacyPolicyUI::OnClickTerms() { OpenPage(&KelbotWebView::OpenTermDialog); }

void PrivacyPolicyUI::OnClickPrivacy() { OpenPage(&KelbotWebView::OpenPrivacyDialog); }

void PrivacyPolicyUI::OnClickNo() { MoveErrorPanel("Error_IN"); }

void PrivacyPolicyUI::OnClickError() { MoveErrorPanel("Error_OUT"); }

void PrivacyPolicyUI::OpenPage(void (KelbotWebView::*open)()) {
    // Offline, or without m_dialog, the click ends here with no sound and no page.
    if (!Services::Get().device->networkReachable || !m_dialog) return;
    m_dialogScrollbar->SetValue(1);
    PlaySE(SoundIndex::SE_DECIDE);
    ((*KelbotWebView::Instance()).*open)();
}

void PrivacyPolicyUI::MoveErrorPanel(std::string_view trigger) {
    PlaySE(SoundIndex::SE_OPEN);
    if (m_animator) m_animator->SetTrigger(trigger);
}

void PrivacyPolicyUI::CoverAgreeButton(bool covered) {
    m_agreeBtnDisable->SetActive(covered);
    m_privacyBtnDisable->SetActive(covered);
}

void PrivacyPolicyUI::_CloseDialog() {
    const Ref<KelbotWebView> webView = KelbotWebView::Instance();
    // After the first page alone this returns, leaving the cover and the close action in place for
    // the second.
    if (!webView->IsVerified()) return;
    CoverAgreeButton(false);
    // This resets the action that is running now, which works because the web view calls a copy of
    // it.
    webView->ResetCloseAction();
}

}  // namespace kelbot
