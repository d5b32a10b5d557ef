#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.hpp"

namespace engine {

class CanvasGroup;
class Label;
class RectTransform;
class ScrollView;

/// The widgets with which a `WebView` shows its page, on a canvas of their own.
class WebPage : public Component {
public:
    static void Describe(Type<WebPage>& type);

    Ref<CanvasGroup> group;
    Ref<RectTransform> frame;
    Ref<ScrollView> scroll;
    Ref<Label> text;
};

/// Stands in for an in-app browser. It shows pages that are bundled with the game as scrollable text, in its object's
/// rectangle but above all widgets. The address "bundled:Pages/Name" is the file "Pages/Name.txt"; any other ends
/// with status 404. Events and completions come in later frames, whatever the time scale or the object's state.
class WebView : public Component {
public:
    using Completion = std::function<void()>;

    /// A load that is still under way is given up without another event.
    void Load(std::string url);
    /// Both take effect at once, and call `done` when the transition's real seconds have passed.
    void Show(float seconds, Completion done = {});
    void Hide(float seconds, Completion done = {});
    bool IsShown() const { return shown; }

    /// Its own: the canvas groups round the object do not fade it.
    float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = value; }
    /// From the page's top left corner. Pages wrap, so there is nothing to scroll to sideways.
    void ScrollTo(Vector2 offset);
    /// A text page has nothing that a script could act on.
    void RunScript(std::string_view) {}

    Event<WebView&, const std::string&> onPageStarted;
    /// With an HTTP status code.
    Event<WebView&, int, const std::string&> onPageFinished;

private:
    void OnAfterFrame() override;
    void OnDisable() override { RemovePage(); }

    void ContinueLoad(void (WebView::*step)());
    void StartPage();
    void FinishPage();
    void CoverOwnRectangle();
    void RemovePage();

    std::string address;
    std::string markup;
    int loadNumber = 0;
    bool shown = false;
    float alpha = 1;
    /// Exists only while the view is shown and its object is active.
    Ref<WebPage> page;
};

}  // namespace engine
