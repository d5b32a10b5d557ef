/*
 * Switches between the logo, title and home screens through a state machine whose states call the
 * screens' own methods. OnStart hides all three, registers the states, then opens the remembered
 * screen or, without one, initialSelection. ChangeState also records its choice, which is how the
 * next load of the scene knows where to open.
 */
#include "ui/title/home_ui_selector.hpp"

#include "core/state_machine/state_machine_owner_util.hpp"
#include "ui/home/home_ui.hpp"
#include "ui/title/logo_ui.hpp"
#include "ui/title/title_ui.hpp"

namespace kelbot {

ENGINE_TYPE(HomeUISelector, Component) {
    type.FIELD(logoUI).FIELD(titleUI).FIELD(homeUI).FIELD(defaults).FIELD(initialSelection).FIELD(useDefaults);
}

void HomeUISelector::OnStart() {
    if (useDefaults) defaults->LoadSettings();
    logoUI->Hide();
    titleUI->Hide();
    homeUI->Hide();

    using StateMachineOwnerUtil::AddState;
    AddState(stateMachineOwner, Selection::None, nullptr, nullptr, nullptr);
    AddState(stateMachineOwner, Selection::Logo, &*logoUI, &LogoUI::OnStateEnter, &LogoUI::OnStateExecute,
             &LogoUI::Hide);
    AddState(stateMachineOwner, Selection::Title, &*titleUI, &TitleUI::OnStateEnter, &TitleUI::OnStateExecute,
             &TitleUI::OnStateExit);
    AddState(stateMachineOwner, Selection::Home, &*homeUI, &HomeUI::OnStateEnter, nullptr, &HomeUI::Hide);
    // None has no handlers, so starting there touches no screen, and the first real one is entered
    // through ChangeState like any later one.
    stateMachineOwner.Start(Selection::None, true);

    const Selection remembered = SelectionFromPreviousScene();
    ChangeState(remembered != Selection::None ? remembered : initialSelection);
}

void HomeUISelector::ChangeState(Selection newSelection) {
    SelectionFromPreviousScene() = newSelection;
    stateMachineOwner.ChangeState(newSelection);
}

}  // namespace kelbot
