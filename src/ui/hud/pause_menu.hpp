#pragma once

#include "util/prelude.hpp"

namespace engine {
class Animator;
class Label;
}  // namespace engine

namespace kelbot {

class CommonUIButton;

/// The panel that is up while the game is paused. The display says what its buttons do.
class PauseMenu : public Component {
public:
    static void Describe(Type<PauseMenu>& type);

    void SetCallBack_Close(std::function<void()> callback);
    void SetCallBack_BackHome(std::function<void()> callback);
    void SetCallBack_Option(std::function<void()> callback);
    void CallBackReset();
    /// Also puts each back to its normal look.
    void SetButtunsEnabled(bool enabled);
    void In();
    /// The object stays active: the closed pose is what lets presses through again.
    void Out();

    /// Resumes the game.
    Ref<CommonUIButton> m_RestartButton;
    Ref<CommonUIButton> m_BackHomeButton;
    Ref<CommonUIButton> m_optionButton;
    Ref<Label> m_restartText;
    Ref<Label> m_backHomeText;
    Ref<Label> m_optionText;
    Ref<Animator> m_animator;

private:
    void OnStart() override;

    std::array<Ref<CommonUIButton>, 3> Buttons() const { return {m_RestartButton, m_BackHomeButton, m_optionButton}; }
};

/// Asks whether to give the stage up. The display fills in its texts.
class BackDialog : public Component {
public:
    static void Describe(Type<BackDialog>& type);

    void SetCallBack_Yes(std::function<void()> callback);
    void SetCallBack_No(std::function<void()> callback);
    void CallBackReset();
    void In();
    void Out();

    Ref<CommonUIButton> m_YesButton;
    Ref<CommonUIButton> m_NoButton;
    Ref<Label> m_Message;
    Ref<Label> m_YesMessage;
    Ref<Label> m_NoMessage;
    Ref<Animator> m_animator;

private:
    void OnStart() override;
};

}  // namespace kelbot
