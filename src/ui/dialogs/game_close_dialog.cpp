/*
 * Runs a quit prompt through the states None, In, Wait and Out, and back to None. In and _Out
 * start the animations; _InFinish and _OutFinish, exposed as operations, mark their ends. State
 * changes go through Enter, which keeps the buttons in step. AndroidEscape polls the back key each
 * frame and calls In, so the same key opens and closes the prompt.
 */
#include "ui/dialogs/game_close_dialog.hpp"

#include "core/adverts/ads_manager.hpp"
#include "engine/animation/animator.hpp"
#include "engine/input/input.hpp"
#include "engine/services/services.hpp"
#include "engine/widgets/label.hpp"
#include "stage/screen/kelbot_fade.hpp"
#include "ui/kit/screen_helpers.hpp"
#include "ui/title/home_ui_selector.hpp"

namespace kelbot {

using namespace screens;

ENGINE_TYPE(GameCloseDialog, Component) {
    type.FIELD(cachedAnimator).FIELD(m_btnYes).FIELD(m_btnNo).FIELD(m_text).FIELD(m_textYes).FIELD(m_textNo);
    type.OPERATION(_InFinish).OPERATION(_OutFinish);
}

ENGINE_TYPE(AndroidEscape, Component) { type.FIELD(gameCloseDialog); }

void GameCloseDialog::OnStart() {
    m_btnYes->GetAction().Add(this, [] { Runtime::RequestQuit(); });
    m_btnNo->GetAction().Add(this, &GameCloseDialog::_Out);
    m_text->text = Word(WordTag::Tag::HOME_GAME_CLOSE);
    m_textYes->text = Word(WordTag::Tag::COMMON_BUTTON_YES);
    m_textNo->text = Word(WordTag::Tag::COMMON_BUTTON_NO);
    // Disables both buttons from the start; they come on when _InFinish enters Wait.
    Enter(State::None);
}

void GameCloseDialog::In() {
    if (m_state == State::Wait) {
        _Out();
    } else if (m_state == State::None) {
        Enter(State::In);
        // _OutFinish left the object inactive, so it is activated before its animator gets the
        // trigger.
        GetObject().SetActive(true);
        cachedAnimator->SetTrigger("In");
    }
}

void GameCloseDialog::_InFinish() { Enter(State::Wait); }

void GameCloseDialog::_Out() {
    Enter(State::Out);
    cachedAnimator->SetTrigger("Out");
}

void GameCloseDialog::_OutFinish() {
    Enter(State::None);
    GetObject().SetActive(false);
}

void GameCloseDialog::Enter(State state) {
    m_state = state;
    m_btnYes->SetEnabled(state == State::Wait);
    m_btnNo->SetEnabled(state == State::Wait);
}

void AndroidEscape::OnFrame() {
    if (!Input::BackKeyDown() || Services::Get().device->platform != Platform::Android) return;
    // A running fade swallows the key press; having no fade object counts as no fade.
    if (const KelbotFade* fade = KelbotFade::GetKelbotFade(); fade && fade->IsFade()) return;

    using enum HomeUISelector::Selection;
    const HomeUISelector::Selection screen = HomeUISelector::SelectionFromPreviousScene();
    if ((screen == Home || screen == Title) && !AdsManager::Instance()->IsAdsView()) gameCloseDialog->In();
}

}  // namespace kelbot
