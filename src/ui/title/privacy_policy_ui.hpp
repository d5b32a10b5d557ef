#pragma once

#include "util/prelude.hpp"

namespace engine {
class Animator;
class RichLabel;
class Scrollbar;
}  // namespace engine

namespace kelbot {

class CommonUIButton;
class KelbotWebView;
class OptionDialog;

/// Asks the player to agree to the terms and the privacy policy. The agree button stays covered until both pages
/// have been loaded.
class PrivacyPolicyUI : public Component {
public:
    static void Describe(Type<PrivacyPolicyUI>& type);

    void SetAgreeAction(std::function<void()> action);

    void OnClickTerms();
    void OnClickPrivacy();
    void OnClickNo();
    void OnClickError();

    Ref<Animator> m_animator;
    /// The pages open only while this is set.
    Ref<OptionDialog> m_dialog;
    Ref<Scrollbar> m_dialogScrollbar;
    Ref<CommonUIButton> m_termsButton, m_privacyButton, m_agreeButton, m_noButton, m_errorButton;
    Ref<RichLabel> m_termsText, m_termsButtonText, m_privacyButtonText, m_agreeButtonText, m_notAgreeButtonText;
    Ref<RichLabel> m_errorText, m_errorButtonText;
    /// Both lie over the agree button.
    Ref<SceneObject> m_agreeBtnDisable, m_privacyBtnDisable;

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

    void OpenPage(void (KelbotWebView::*open)());
    void MoveErrorPanel(std::string_view trigger);
    void CoverAgreeButton(bool covered);
    void _CloseDialog();
};

}  // namespace kelbot
