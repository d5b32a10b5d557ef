/*
 * Activates the screen, then rebinds its animator only if that is not yet initialized.
 */
#include "ui/title/selector_screen.hpp"

#include "engine/animation/animator.hpp"
#include "ui/title/home_ui_selector.hpp"

namespace kelbot {

ENGINE_TYPE(SelectorScreen, Component) { type.FIELD(selector).FIELD(cachedAnimator); }

void SelectorScreen::ShowAnimated() {
    Show();
    if (cachedAnimator->IsInitialized()) return;
    cachedAnimator->Rebind();
    // A step of zero moves no animation time.
    cachedAnimator->Update(0);
}

}  // namespace kelbot
