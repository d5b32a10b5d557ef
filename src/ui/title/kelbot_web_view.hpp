#pragma once

#include "core/settings/build_settings.hpp"

namespace engine {
class Animator;
class CanvasGroup;
class WebView;
}  // namespace engine

namespace kelbot {

class CommonUIButton;

/// The dialog that shows the terms and the privacy policy, and remembers which of them have been loaded.
class KelbotWebView : public Component {
public:
    enum class CONNECT_TYPE { NONE, TERM, PRIVACY };

    static void Describe(Type<KelbotWebView>& type);

    /// The scene's dialog, which is set up when it is first found. Empty when there is none.
    static Ref<KelbotWebView> Instance();

    /// Each opens its page in the saved language.
    void OpenTermDialog();
    void OpenPrivacyDialog();
    void Open(std::string url);
    void Close();

    /// Runs whenever the closing animation ends.
    void SetCloseAction(std::function<void()> action) { m_closeAction = std::move(action); }
    void ResetCloseAction() { m_closeAction = nullptr; }

    bool IsTerm() const { return m_isTerm; }
    bool IsisPrivacyPolicy() const { return m_isPrivacyPolicy; }
    bool IsVerified() const { return m_isTerm && m_isPrivacyPolicy; }

    void LoadStart(WebView& view, const std::string& url);
    /// An error page counts as read too: anything stricter could lock a player out of the game.
    void LoadFinish(WebView& view, int statusCode, const std::string& url);

    void _CloseDialog();
    /// For an animation shared with the options panel, which has a lock to clear.
    void _UnLock() {}

    Ref<SceneObject> m_WebViewRoot;
    /// Only one that is there when the dialog is set up reports its pages.
    Ref<WebView> webView;
    Ref<CanvasGroup> m_canvasGroup;
    Ref<Animator> m_animator;
    Ref<CommonUIButton> m_button;
    /// Shown while a page loads. Optional.
    Ref<SceneObject> loading;

private:
    void OnFrame() override;

    void SetUp();
    void OpenPage(CONNECT_TYPE page, const BuildSettings::PageAddresses& addresses);

    static inline RunState<Ref<KelbotWebView>> m_instance;

    bool m_bLoad = false;
    std::function<void()> m_closeAction;
    CONNECT_TYPE m_connectType = CONNECT_TYPE::NONE;
    bool m_isTerm = false;
    bool m_isPrivacyPolicy = false;
};

}  // namespace kelbot
