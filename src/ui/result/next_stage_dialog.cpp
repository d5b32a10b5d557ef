/*
 * Ties a button to the events around it: a press sends `GoToLaboEvent`, for which `ResultUI`
 * listens, while the open and close events steer the dialog from outside. It listens only while
 * enabled, so it must be in place before `NextStageDialogEvent` is sent.
 */
#include "ui/result/next_stage_dialog.hpp"

#include "core/sound/kelbot_sound_manager.hpp"
#include "engine/animation/animator.hpp"
#include "engine/widgets/label.hpp"
#include "ui/kit/common_ui_button.hpp"
#include "ui/kit/words.hpp"

namespace kelbot {

ENGINE_TYPE(NextStageDialog, Component) { type.FIELD(m_DialogAnimator).FIELD(m_button).FIELD(m_text); }

void NextStageDialog::OnClickGoToLabo() {
    KelbotSoundManager::Instance()->PlaySE(SoundIndex::SE_RESULT_HOME);
    GoToLaboEvent::Trigger();
}

void NextStageDialog::OnEnable() {
    QFEventManager::AddListener<NextStageDialogEvent>(this);
    QFEventManager::AddListener<NextStageDialogCloseEvent>(this);
    m_button->GetAction().Add(this, &NextStageDialog::OnClickGoToLabo);
}

void NextStageDialog::OnDisable() {
    QFEventManager::RemoveListener<NextStageDialogEvent>(this);
    QFEventManager::RemoveListener<NextStageDialogCloseEvent>(this);
    // Checked here, unlike in `OnEnable`, so that disabling still works when the button is already
    // gone.
    if (m_button) m_button->GetAction().Clear();
}

void NextStageDialog::OnStart() { Words::Show(m_text, WordTag::Tag::GAMEOVER_EXIT); }

void NextStageDialog::OnQFEvent(NextStageDialogEvent) { m_DialogAnimator->SetBool("Open", true); }

void NextStageDialog::OnQFEvent(NextStageDialogCloseEvent) {
    m_DialogAnimator->SetBool("Open", false);
    Destroy(GetObject());
}

}  // namespace kelbot
