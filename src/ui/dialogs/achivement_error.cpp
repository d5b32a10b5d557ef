/*
 * Shows one fixed message and plays the closing animation when its button is pressed. The button
 * is bound on enabling and unbound on disabling, so repeated showings do not pile up listeners.
 */
#include "ui/dialogs/achivement_error.hpp"

#include "engine/animation/animator.hpp"
#include "engine/widgets/canvas_group.hpp"
#include "engine/widgets/label.hpp"
#include "ui/kit/screen_helpers.hpp"

namespace kelbot {

using namespace screens;

ENGINE_TYPE(AchivementError, Component) {
    type.FIELD(m_text).FIELD(m_closeButton).FIELD(m_canvasGroup).FIELD(m_animator);
}

void AchivementError::OnStart() { m_text->text = Word(WordTag::Tag::OPTION_ACHIEVEMENT_ERROR); }

void AchivementError::OnEnable() { m_closeButton->GetAction().Add(this, &AchivementError::OnClickClose); }

void AchivementError::OnDisable() { Unbind(m_closeButton); }

void AchivementError::OnClickClose() {
    PlaySE(SoundIndex::SE_CROSS_BUTTON);
    // Below full alpha the press still sounds but starts no exit.
    if (m_animator && m_canvasGroup->alpha == 1) m_animator->SetTrigger("AchievementError_OUT");
}

}  // namespace kelbot
