#pragma once

#include "core/state_machine/state_machine_owner.hpp"
#include "util/prelude.hpp"

namespace kelbot {

class HomeUI;
class LogoUI;
class SceneObjectDefaults;
class TitleUI;

/// Decides which screen of the scene "Title" is up: the logo, the title or the home screen.
class HomeUISelector : public Component {
public:
    enum class Selection { None, Home, Title, Logo };

    class StateMachine : public kelbot::StateMachine<Selection> {};
    class StateMachineOwner : public kelbot::StateMachineOwner<Selection, StateMachine> {};

    static void Describe(Type<HomeUISelector>& type);

    /// The screen last shown, kept across scene loads. Write it before loading "Title" to choose where that opens.
    static Selection& SelectionFromPreviousScene() { return RunState<Remembered>::Get().selection; }

    void ChangeState(Selection newSelection);

    Ref<LogoUI> logoUI;
    Ref<TitleUI> titleUI;
    Ref<HomeUI> homeUI;
    Ref<SceneObjectDefaults> defaults;
    /// Where the scene opens when no screen is remembered.
    Selection initialSelection = Selection::Logo;
    bool useDefaults = false;

private:
    struct Remembered {
        Selection selection = Selection::None;
    };

    void OnStart() override;
    void OnFrame() override { stateMachineOwner.Execute(); }

    StateMachineOwner stateMachineOwner;
};

}  // namespace kelbot
