/*
 * Connects the pause panel and the give-up dialog to callbacks from their owner and opens and
 * closes each through one animator bool. The setters add to a button's click event, so
 * CallBackReset belongs before a fresh set, or one click would run the old callbacks too. In
 * switches the panel's buttons on and Out switches them off, so no click is accepted while it
 * closes.
 */
#include "ui/hud/pause_menu.hpp"

#include "engine/animation/animator.hpp"
#include "engine/widgets/canvas_group.hpp"
#include "engine/widgets/label.hpp"
#include "ui/kit/common_ui_button.hpp"
#include "ui/kit/words.hpp"

namespace kelbot {

ENGINE_TYPE(PauseMenu, Component) {
    type.FIELD(m_RestartButton).FIELD(m_BackHomeButton).FIELD(m_optionButton);
    type.FIELD(m_restartText).FIELD(m_backHomeText).FIELD(m_optionText).FIELD(m_animator);
}

void PauseMenu::SetCallBack_Close(std::function<void()> callback) { m_RestartButton->GetAction().Add(callback); }

void PauseMenu::SetCallBack_BackHome(std::function<void()> callback) { m_BackHomeButton->GetAction().Add(callback); }

void PauseMenu::SetCallBack_Option(std::function<void()> callback) { m_optionButton->GetAction().Add(callback); }

void PauseMenu::CallBackReset() {
    for (CommonUIButton* button : Buttons()) {
        // An unset button is skipped here, while the setters and SetButtunsEnabled need all three
        // to be assigned.
        if (button) button->GetAction().Clear();
    }
}

void PauseMenu::SetButtunsEnabled(bool enabled) {
    for (const Ref<CommonUIButton>& button : Buttons()) {
        // Enabling has to come before the exit call, because OnPointerExit returns at once on a
        // button that is not accepting and its look would stay as it was.
        enabled ? button->EnableButton() : button->DisableButton();
        button->OnPointerExit();
    }
}

void PauseMenu::In() {
    GetObject().SetActive(true);
    // The closed pose lets presses through, so blocking is turned back on here without waiting for
    // the animation.
    RequireComponent<CanvasGroup>().blocksPointer = true;
    m_animator->SetBool("Pause", true);
    SetButtunsEnabled(true);
}

void PauseMenu::Out() {
    m_animator->SetBool("Pause", false);
    SetButtunsEnabled(false);
}

void PauseMenu::OnStart() {
    // Unscaled time keeps the panel moving while the game's own clock is stopped.
    m_animator->SetUnscaledTime(true);
    Words::Show(m_restartText, WordTag::Tag::RESTART);
    Words::Show(m_backHomeText, WordTag::Tag::GAMEOVER_EXIT);
    Words::Show(m_optionText, WordTag::Tag::OPTION);
}

ENGINE_TYPE(BackDialog, Component) {
    type.FIELD(m_YesButton).FIELD(m_NoButton).FIELD(m_Message).FIELD(m_YesMessage).FIELD(m_NoMessage).FIELD(m_animator);
}

void BackDialog::SetCallBack_Yes(std::function<void()> callback) { m_YesButton->GetAction().Add(callback); }

void BackDialog::SetCallBack_No(std::function<void()> callback) { m_NoButton->GetAction().Add(callback); }

void BackDialog::CallBackReset() {
    if (m_YesButton) m_YesButton->GetAction().Clear();
    if (m_NoButton) m_NoButton->GetAction().Clear();
}

void BackDialog::In() { m_animator->SetBool("BackDialog", true); }

void BackDialog::Out() { m_animator->SetBool("BackDialog", false); }

void BackDialog::OnStart() { m_animator->SetUnscaledTime(true); }

}  // namespace kelbot
