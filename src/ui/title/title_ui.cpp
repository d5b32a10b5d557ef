/*
 * Runs the title screen from entry to the move home. Entry opens the animator and starts a wait
 * for the achievement manager; the buttons then drive the animator through its parameters. Once
 * the wait is over and the animator has closed, the state check moves the selector on. A saved
 * agreement lets the first tap close the title directly; otherwise the privacy and auto-save steps
 * come first.
 */
#include "ui/title/title_ui.hpp"

#include "core/achievements/kelbot_achivement_manager.hpp"
#include "core/analytics/kelbot_analytics.hpp"
#include "core/save/kelbot_save.hpp"
#include "core/sound/kelbot_sound_manager.hpp"
#include "engine/animation/animator.hpp"
#include "engine/widgets/label.hpp"
#include "stage/signals/signal_event_manager.hpp"
#include "ui/kit/guarded_call.hpp"
#include "ui/kit/screen_helpers.hpp"
#include "ui/title/home_ui_selector.hpp"
#include "ui/title/privacy_policy_ui.hpp"

namespace kelbot {

using namespace screens;

ENGINE_TYPE(TitleUI, SelectorScreen) {
    type.FIELD(m_verText).FIELD(m_privacyPolicyUI).FIELD(gotoHomeButton).FIELD(m_autosaveCloseBtn);
    type.FIELD(m_autosaveText).FIELD(m_lenFlareAnim).OPERATION(_AutoSaveCloseAnimFinish);
}

void TitleUI::OnCreate() { m_verText->text = Format(_VER_FORMAT, _APP_VER); }

void TitleUI::OnStart() {
    m_autosaveText->text = Word(WordTag::Tag::TITLE_AUTOSAVE);
    // Not `m_isInitialized`: the state is entered before this, and the sign-in may have been answered by now.
    m_isClickTitle = m_isClickAgree = m_isClickAutoSeve = false;
}

void TitleUI::OnEnable() {
    gotoHomeButton.onClickButton.Add(this, &TitleUI::OnClickTitle);
    gotoHomeButton.ResolveReference();
    gotoHomeButton.OnEnable();
    m_privacyPolicyUI->SetAgreeAction(GuardedCall(this, &TitleUI::OnClickAgree));
    m_autosaveCloseBtn->GetAction().Add(this, &TitleUI::OnClickAutoSaveYes);
    // Every way out of a stage comes through here, since the title is authored active.
    SignalEventManager::Instance()->ResetSignalDatabase();
}

void TitleUI::OnDisable() {
    gotoHomeButton.OnDisable();
    gotoHomeButton.onClickButton.Remove(this, &TitleUI::OnClickTitle);
}

void TitleUI::OnStateEnter() {
    ShowAnimated();
    cachedAnimator->SetBool("Open", true);
    if (m_lenFlareAnim) m_lenFlareAnim->SetTrigger("in");
    KelbotAchivementManager::Instance();  // Its first use begins the sign-in.
    // Cleared before the wait starts, since a manager that is already initialized may let the
    // routine set it without a pause.
    m_isInitialized = false;
    Start(_AchivemenInitializeWait());
    KelbotAnalytics::AnalyticsReturn();
    KelbotAnalytics::AnalyticsLogin();
}

Routine TitleUI::_AchivemenInitializeWait() {
    while (!KelbotAchivementManager::Instance()->IsInitialized()) co_await NextFrame();
    KelbotSoundManager::Instance()->PlayBGM(SoundIndex::BGM_MAIN);
    m_isInitialized = true;
}

void TitleUI::OnStateExecute() {
    // Open is true from entry on, so an animator still in "inactive" before it has opened does not
    // lead home. After an early tap the title closes, but the change waits for m_isInitialized.
    if (m_isInitialized && cachedAnimator->CurrentState().IsName("inactive") && !cachedAnimator->GetBool("Open")) {
        selector->ChangeState(HomeUISelector::Selection::Home);
    }
}

void TitleUI::OnClickTitle() {
    // exchange returns the old flag while setting it: the first tap reads false and goes on, a
    // second reads true and returns.
    if (std::exchange(m_isClickTitle, true)) return;
    if (KelbotSave::Instance()->GameData().AgreeFlag()) {
        cachedAnimator->SetBool("Open", false);
        if (m_lenFlareAnim) m_lenFlareAnim->SetTrigger("out");
    } else {
        // Open stays true here, so OnStateExecute cannot leave while the agreement is pending.
        cachedAnimator->SetTrigger("PrivacyIn");
    }
    PlaySE(SoundIndex::SE_TITLE);
    AdsManager::RequestAdvertisingId();
}

void TitleUI::OnClickAgree() {
    if (std::exchange(m_isClickAgree, true)) return;
    // The flag must be set before the save for the written data to hold it.
    KelbotSave::Instance()->GameData().SetAgreeFlag(true);
    KelbotSave::Instance()->GameDataSave();
    cachedAnimator->SetTrigger("PrivacyOut");
    PlaySE(SoundIndex::SE_DEPARTURE);
}

void TitleUI::OnClickAutoSaveYes() {
    if (std::exchange(m_isClickAutoSeve, true)) return;
    cachedAnimator->SetTrigger("AutoSaveOut");
    PlaySE(SoundIndex::SE_DECIDE);
}

void TitleUI::_AutoSaveCloseAnimFinish() { cachedAnimator->SetBool("Open", false); }

}  // namespace kelbot
