/*
 * Plays the logo's entry animation and moves the selector on to the title when it ends.
 * OnStateEnter fires the trigger, and OnStateExecute polls the animator.
 */
#include "ui/title/logo_ui.hpp"

#include "engine/animation/animator.hpp"
#include "ui/kit/screen_helpers.hpp"
#include "ui/title/home_ui_selector.hpp"

namespace kelbot {

ENGINE_SUBTYPE(LogoUI);
ENGINE_TYPE(LogoUIAnimEvent, Component) { type.OPERATION(_PlaySE); }

void LogoUI::OnStateEnter() {
    ShowAnimated();
    cachedAnimator->SetTrigger("In");
}

void LogoUI::OnStateExecute() {
    const AnimatorStateInfo state = cachedAnimator->CurrentState();
    // The name is tested too, since a different state could also report 1 or more.
    if (state.IsName("logo_in") && state.normalizedTime >= 1) selector->ChangeState(HomeUISelector::Selection::Title);
}

void LogoUIAnimEvent::_PlaySE(SoundIndex sound) { screens::PlaySE(sound); }

}  // namespace kelbot
