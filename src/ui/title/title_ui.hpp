#pragma once

#include "ui/kit/injections.hpp"
#include "ui/title/selector_screen.hpp"

namespace kelbot {

class CommonUIButton;
class PrivacyPolicyUI;

/// The title screen. A tap leads home, on the first run by way of the agreement and the auto-save notice.
class TitleUI : public SelectorScreen {
public:
    static constexpr const char* _VER_FORMAT = "Ver. {0}";
    static constexpr const char* _APP_VER = "1.0.3";

    static void Describe(Type<TitleUI>& type);

    void OnStateEnter();
    void OnStateExecute();

    /// Each of these is accepted once.
    void OnClickTitle();
    void OnClickAgree();
    void OnClickAutoSaveYes();

    void _AutoSaveCloseAnimFinish();

    Ref<RichLabel> m_verText;
    Ref<PrivacyPolicyUI> m_privacyPolicyUI;
    ButtonInjection gotoHomeButton;
    Ref<CommonUIButton> m_autosaveCloseBtn;
    Ref<RichLabel> m_autosaveText;
    /// Optional.
    Ref<Animator> m_lenFlareAnim;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

    Routine _AchivemenInitializeWait();

    bool m_isClickTitle = false;
    bool m_isClickAgree = false;
    bool m_isClickAutoSeve = false;
    /// The games service has answered the sign-in.
    bool m_isInitialized = false;
};

}  // namespace kelbot
