#include "engine/widgets/pointer_events.hpp"

#include "engine/engine.hpp"
#include "engine/widgets/canvas.hpp"
#include "engine/widgets/graphic.hpp"

namespace engine {
namespace {

/// As a share of the screen's height, so that it is the same distance under the finger on any display.
constexpr float kDragThreshold = 0.015f;

template <class Handler>
Handler* AsListening(Component* component) {
    const bool listens = component->IsActiveAndEnabled() && !component->GetObject().IsBeingDestroyed();
    return listens ? dynamic_cast<Handler*>(component) : nullptr;
}

template <class Handler>
SceneObject* NearestWith(const Graphic* hit) {
    for (SceneObject* object = hit ? &hit->GetObject() : nullptr; object; object = object->Parent()) {
        if (std::ranges::any_of(object->Components(), AsListening<Handler>)) return object;
    }
    return nullptr;
}

template <class Handler, class Parameter, class Argument>
void Send(Ref<SceneObject> object, void (Handler::*event)(Parameter), const Argument& argument) {
    // By index: a handler may add components, or destroy the object.
    for (std::size_t i = 0; object && i < object->Components().size(); ++i) {
        Component* component = object->Components()[i];
        if (Handler* handler = AsListening<Handler>(component))
            Guarded(component, [&] { (handler->*event)(argument); });
    }
}

/// What one pointer holds from its press to its release.
class Capture {
public:
    explicit Capture(int id) : id(id) {}

    void Press(const Pointer& pointer) {
        Canvas::LayOutAll();
        const Graphic* hit = PointerEvents::HitTest(pointer.position);
        pressed = NearestWith<IPointerHandler>(hit);
        dragged = NearestWith<IDragHandler>(hit);
        Hover(pressed, pointer);
        Send(pressed, &IPointerHandler::OnPointerDown, pointer);
    }

    void Move(const Pointer& pointer) {
        if (!takenAway) Hover(PointerEvents::HandlerAt(pointer.position), pointer);
        if (!dragging && dragged && BeginsDrag(pointer)) {
            dragging = true;
            if (pressed != dragged) TakePressAway(pointer);
            Send(dragged, &IDragHandler::OnBeginDrag, pointer);
        }
        if (dragging) Send(dragged, &IDragHandler::OnDrag, pointer);
    }

    void Release(const Pointer& pointer) {
        if (pointer.cancelled) TakePressAway(pointer);
        Send(pressed, &IPointerHandler::OnPointerUp, pointer);
        if (pressed == hovered) Send(pressed, &IPointerHandler::OnPointerClick, pointer);
        Send(dragged, &IDragHandler::OnEndDrag, pointer);
        Hover(nullptr, pointer);
    }

    int id;

private:
    bool BeginsDrag(const Pointer& pointer) const {
        return pressed == dragged || !pressed ||
               Vector2::Distance(pointer.position, pointer.pressPosition) > kDragThreshold * Screen::Height();
    }

    void Hover(SceneObject* object, const Pointer& pointer) {
        if (hovered == object) return;
        Send(std::exchange(hovered, object), &IPointerHandler::OnPointerExit, pointer);
        Send(hovered, &IPointerHandler::OnPointerEnter, pointer);
    }

    /// Exit comes first, so that a button that acts on release has forgotten the press by then.
    void TakePressAway(const Pointer& pointer) {
        takenAway = true;
        Hover(nullptr, pointer);
        Send(std::exchange(pressed, nullptr), &IPointerHandler::OnPointerUp, pointer);
    }

    Ref<SceneObject> pressed, hovered, dragged;
    bool dragging = false;
    bool takenAway = false;
};

struct Dispatcher {
    void Dispatch(const Pointer& pointer) {
        if (pointer.wentDown) return captures.emplace_back(pointer.id).Press(pointer);
        const auto capture = std::ranges::find(captures, pointer.id, &Capture::id);
        if (capture == captures.end()) return;
        if (pointer.delta != Vector2::Zero) capture->Move(pointer);
        if (pointer.wentUp) {
            capture->Release(pointer);
            captures.erase(capture);
        }
    }

    std::vector<Capture> captures;
    bool sendsNavigationEvents = true;
};

}  // namespace

ENGINE_PHASE(Input, DispatchPointerEvents) {
    if (!Input::Pointers().empty()) Runtime::RunPendingStarts();
    for (const Pointer& pointer : Input::Pointers()) {
        if (!pointer.claimed) RunState<Dispatcher>::Get().Dispatch(pointer);
    }
    if (Input::Wheel() != 0) {
        Send(NearestWith<IWheelHandler>(PointerEvents::HitTest(Input::PointerPosition())), &IWheelHandler::OnWheel,
             Input::Wheel());
    }
}

Graphic* PointerEvents::HitTest(Vector2 screenPoint) {
    const std::span<Canvas* const> canvases = Canvas::InDrawOrder();
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        if (Graphic* hit = (*canvas)->HitTest(screenPoint)) return hit;
    }
    return nullptr;
}

SceneObject* PointerEvents::HandlerAt(Vector2 screenPoint) {
    return NearestWith<IPointerHandler>(HitTest(screenPoint));
}

bool PointerEvents::SendsNavigationEvents() { return RunState<Dispatcher>::Get().sendsNavigationEvents; }

void PointerEvents::SetSendsNavigationEvents(bool send) { RunState<Dispatcher>::Get().sendsNavigationEvents = send; }

}  // namespace engine
