/*
 * Opens web pages in a dialog and records when the terms page and the privacy page have finished
 * loading. Instance finds the dialog and wires it, and OpenPage notes which page is expected
 * before the load begins. The page callbacks then clear m_bLoad and set the matching flag, and
 * from there OnFrame drives the view's opacity. Closing ends in an animation event that runs the
 * close action.
 */
#include "ui/title/kelbot_web_view.hpp"

#include "engine/animation/animator.hpp"
#include "engine/services/web_view.hpp"
#include "engine/widgets/canvas_group.hpp"
#include "ui/kit/screen_helpers.hpp"
#include "ui/kit/words.hpp"

namespace kelbot {

using namespace screens;

namespace {
constexpr float kTransitionSeconds = 0.4f;
}

ENGINE_TYPE(KelbotWebView, Component) {
    type.FIELD(m_WebViewRoot).FIELD(webView).FIELD(m_canvasGroup).FIELD(m_animator).FIELD(m_button).FIELD(loading);
    type.READABLE(IsVerified).OPERATION(Close).OPERATION(_CloseDialog).OPERATION(_UnLock);
}

Ref<KelbotWebView> KelbotWebView::Instance() {
    Ref<KelbotWebView>& cached = *m_instance;
    if (!cached) {
        cached = FindComponent<KelbotWebView>();
        // Runs only when a search has just found the dialog, so repeated calls do not add the page
        // listeners again.
        if (cached) cached->SetUp();
    }
    return cached;
}

void KelbotWebView::SetUp() {
    Rebind(*m_button, this, &KelbotWebView::Close);
    if (webView) {
        webView->onPageStarted.Add(this, &KelbotWebView::LoadStart);
        webView->onPageFinished.Add(this, &KelbotWebView::LoadFinish);
    }
    m_connectType = CONNECT_TYPE::NONE;
    m_isTerm = m_isPrivacyPolicy = false;
}

void KelbotWebView::OpenTermDialog() { OpenPage(CONNECT_TYPE::TERM, BuildSettings::Get().termsPage); }

void KelbotWebView::OpenPrivacyDialog() { OpenPage(CONNECT_TYPE::PRIVACY, BuildSettings::Get().privacyPage); }

void KelbotWebView::OpenPage(CONNECT_TYPE page, const BuildSettings::PageAddresses& addresses) {
    // Only Instance fills m_instance, so the dialog must have been fetched through it before a
    // page can open.
    if (!*m_instance) return;
    m_connectType = page;
    Open(Words::InJapanese() ? addresses.japanese : addresses.english);
}

void KelbotWebView::Open(std::string url) {
    if (m_WebViewRoot) {
        if (!webView) webView = &m_WebViewRoot->AddComponent<WebView>();
        m_bLoad = true;
        // Stays transparent while m_bLoad is true, because OnFrame leaves the opacity alone until
        // the load has finished.
        webView->SetAlpha(0);
        webView->Load(std::move(url));
        webView->Show(kTransitionSeconds, [view = webView] { view->ScrollTo({0, 0}); });
    }
    if (m_animator) m_animator->SetTrigger("Webview_IN");
}

void KelbotWebView::Close() {
    PlaySE(SoundIndex::SE_CROSS_BUTTON);
    // With the expected page cleared, a load that finishes after closing sets neither flag.
    m_connectType = CONNECT_TYPE::NONE;
    if (webView) {
        webView->Hide(kTransitionSeconds);
        webView->SetAlpha(0);
    }
    if (m_animator) m_animator->SetTrigger("Webview_OUT");
}

void KelbotWebView::LoadStart(WebView& view, const std::string&) {
    m_bLoad = true;
    view.SetAlpha(0);
    if (loading) loading->SetActive(true);
}

void KelbotWebView::LoadFinish(WebView& view, int, const std::string&) {
    m_bLoad = false;
    if (loading) loading->SetActive(false);
    // No text selection, and no menu on a long press.
    view.RunScript("document.documentElement.style.webkitUserSelect='none';");
    view.RunScript("document.documentElement.style.webkitTouchCallout='none';");
    // The flags add up over several openings: terms first sets m_isTerm alone, and privacy
    // afterwards makes IsVerified true.
    if (m_connectType == CONNECT_TYPE::PRIVACY) m_isPrivacyPolicy = true;
    if (m_connectType == CONNECT_TYPE::TERM) m_isTerm = true;
}

void KelbotWebView::OnFrame() {
    // Copies the group's opacity each frame, so a group at 0.5 puts the loaded page at 0.5 too.
    if (!m_bLoad && webView) webView->SetAlpha(m_canvasGroup->alpha);
}

void KelbotWebView::_CloseDialog() {
    // A copy, since the action may reset itself.
    if (const std::function<void()> action = m_closeAction) action();
}

}  // namespace kelbot
