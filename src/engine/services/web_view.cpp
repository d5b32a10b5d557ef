/*
 * Shows bundled text pages through a chain of put-off steps: `Load` queues `StartPage`, which
 * queues `FinishPage`, so the two events come in separate later frames. The markup stays in the
 * view, while the widgets that show it are made on demand in `OnAfterFrame` and destroyed on
 * hiding or disabling. A page can therefore load while the view is hidden.
 */
#include "engine/services/web_view.hpp"

#include "engine/engine.hpp"
#include "engine/services/service_screen.hpp"
#include "engine/services/services.hpp"
#include "engine/widgets/canvas_group.hpp"
#include "engine/widgets/label.hpp"
#include "engine/widgets/scroll_view.hpp"

namespace engine {
namespace {

std::optional<std::string> ReadBundledPage(std::string_view address) {
    constexpr std::string_view scheme = "bundled:";
    if (!address.starts_with(scheme)) return std::nullopt;
    return Resources::ReadFile(Format("{0}.txt", address.substr(scheme.size())));
}

/// A page is plain text in which a line that begins with "# " is a heading.
std::string ToMarkup(std::string_view page) {
    std::string markup;
    for (const std::string& line : Split(Trim(page), '\n')) {
        if (!markup.empty()) markup += '\n';
        markup += line.starts_with("# ") ? Format("<b>{0}</b>", line.substr(2)) : line;
    }
    return markup;
}

// Puts itself off again each frame until real time reaches `unscaledTime`, so `done` waits for a
// later frame even when the transition takes 0 seconds. If the view is gone by then, `done` is
// dropped.
void CompleteAt(float unscaledTime, Ref<WebView> view, WebView::Completion done) {
    if (!done) return;
    Services::AnswerLater([=] {
        if (!view) return;
        if (Time::Unscaled() < unscaledTime) return CompleteAt(unscaledTime, view, done);
        done();
    });
}

}  // namespace

ENGINE_TYPE(WebPage, Component) { type.FIELD(group).FIELD(frame).FIELD(scroll).FIELD(text); }

ENGINE_SUBTYPE(WebView);

void WebView::Load(std::string url) {
    address = std::move(url);
    markup.clear();
    // Steps queued for the former load hold the old number and do nothing when they run.
    ++loadNumber;
    ContinueLoad(&WebView::StartPage);
}

void WebView::ContinueLoad(void (WebView::*step)()) {
    Services::AnswerLater([self = Ref<WebView>(this), number = loadNumber, step] {
        if (self && self->loadNumber == number) ((*self).*step)();
    });
}

void WebView::StartPage() {
    // Queued before the event, so that a handler that calls `Load` voids this step too. Queued
    // after it, the step would carry the new number and finish the new page twice.
    ContinueLoad(&WebView::FinishPage);
    // The handler gets a copy of the address, because a `Load` inside it overwrites the member.
    onPageStarted(*this, std::string(address));
}

void WebView::FinishPage() {
    const std::optional<std::string> text = ReadBundledPage(address);
    markup = ToMarkup(text ? *text : Format("# Page not found\n\n{0} is not one of the game's own pages.", address));
    ScrollTo({0, 0});
    onPageFinished(*this, text ? 200 : 404, std::string(address));
}

void WebView::Show(float seconds, Completion done) {
    shown = true;
    CompleteAt(Time::Unscaled() + seconds, this, std::move(done));
}

void WebView::Hide(float seconds, Completion done) {
    shown = false;
    RemovePage();
    CompleteAt(Time::Unscaled() + seconds, this, std::move(done));
}

void WebView::ScrollTo(Vector2 offset) {
    if (page) page->scroll->SetOffset(offset.y);
}

void WebView::OnAfterFrame() {
    if (!shown) return;
    if (!page) page = &OpenServiceScreen("WebPage").RequireComponent<WebPage>();
    if (page->text->text != markup) page->text->text = markup;
    page->group->alpha = alpha;
    // A fully faded view lets the pointer through to what lies below.
    page->group->blocksPointer = alpha > 0;
    CoverOwnRectangle();
}

void WebView::RemovePage() {
    if (page) Destroy(page->GetObject());
    page = nullptr;
}

void WebView::CoverOwnRectangle() {
    const RectTransform& own = RectTransform::Of(GetObject());
    const RectTransform& canvas = RectTransform::Of(page->GetObject());
    const Rect area = own.LocalRect();
    // The corners go by way of the screen, since the page is on a canvas of its own with its own
    // scale.
    const Vector2 low = canvas.ScreenToLocal(own.LocalToScreen(area.Min()));
    const Vector2 high = canvas.ScreenToLocal(own.LocalToScreen(area.Max()));
    page->frame->Resize(high - low);
    page->frame->MoveCornerTo(low);
}

}  // namespace engine
