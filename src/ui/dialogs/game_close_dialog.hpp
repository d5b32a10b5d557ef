#pragma once

#include "util/prelude.hpp"

namespace engine {
class Animator;
class Label;
}  // namespace engine

namespace kelbot {

class CommonUIButton;

/// Asks whether to quit. It must be authored active, so that it has started before it is first brought in.
class GameCloseDialog : public Component {
public:
    enum class State { None, In, Wait, Out };

    static void Describe(Type<GameCloseDialog>& type);

    /// Opens it, or closes it when it is open. Ignored while it moves.
    void In();

    void _InFinish();
    void _OutFinish();

    Ref<Animator> cachedAnimator;
    Ref<CommonUIButton> m_btnYes, m_btnNo;
    Ref<Label> m_text, m_textYes, m_textNo;

private:
    void OnStart() override;

    void _Out();
    /// The buttons work only in `Wait`.
    void Enter(State state);

    State m_state = State::None;
};

/// Brings up the quit dialog on the back key, on the title and the home screen.
class AndroidEscape : public Component {
public:
    static void Describe(Type<AndroidEscape>& type);

    Ref<GameCloseDialog> gameCloseDialog;

private:
    void OnFrame() override;
};

}  // namespace kelbot
