/*
 * Lays out, draws and hit-tests trees of widgets. In the layout phase `LayOutAll` fits each root
 * canvas to the screen, then places its objects, parents before children. Drawing starts from
 * `Draw`, for one camera, or from `DrawOverlays`, and walks the tree through `Painter`; hit tests
 * walk it in the opposite order through `FindHit`. A canvas inside another takes its mode and
 * camera from its root. `OnEnable` and `OnDisable` keep the run's list of canvases, on which
 * layout and draw order rest.
 */
#include "engine/widgets/canvas.hpp"

#include "engine/engine.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/render/render_scene.hpp"
#include "engine/widgets/canvas_group.hpp"
#include "engine/widgets/graphic.hpp"
#include "engine/widgets/layout_controller.hpp"
#include "engine/widgets/masks.hpp"

namespace engine {
namespace {

constexpr float kDistanceFromCamera = 10;
constexpr float kMaskCutoff = 0.5f;

// `enabled` is in the order of enabling. `ordered` is rebuilt by each `InDrawOrder`, so a span
// from it holds only until the next call.
struct Canvases {
    std::vector<Canvas*> enabled;
    std::vector<Canvas*> ordered;
};

template <class T>
T* EnabledOn(const SceneObject& object) {
    T* component = object.GetComponent<T>();
    return component && component->IsActiveAndEnabled() ? component : nullptr;
}

/// Whether a child is drawn and hit as a part of its parent's canvas.
bool BelongsToParent(const SceneObject& child) {
    if (!child.ActiveSelf()) return false;
    const auto* canvas = child.GetComponent<Canvas>();
    // A disabled canvas cuts its whole branch off from the parent. One that overrides sorting is
    // left out of the parent's walk as well.
    return !canvas || (canvas->Enabled() && !canvas->overrideSorting);
}

/// What the canvas groups above an object leave of it.
struct Inherited {
    explicit Inherited(const SceneObject& object) {
        // Starts above the object, because `Painter::Paint` and `FindHit` apply the object's own
        // group. Counted here too, an alpha of 0.5 would draw as 0.25.
        for (const SceneObject* above = object.Parent(); above; above = above->Parent()) {
            if (const auto* group = EnabledOn<CanvasGroup>(*above)) {
                opacity *= Math::Clamp01(group->alpha);
                blocksPointer &= group->blocksPointer;
            }
        }
    }

    float opacity = 1;
    bool blocksPointer = true;
};

void LayOut(const SceneObject& object) {
    // A rectangle must be placed before controllers arrange what is in it, and the children are
    // placed only after that, so sizes flow from the top down.
    if (auto* rect = object.GetComponent<RectTransform>()) rect->Place();
    Canvas::Arrange(object);
    for (int i = 0; i < object.ChildCount(); ++i) {
        if (object.Child(i).ActiveSelf()) LayOut(object.Child(i));
    }
}

Graphic* FindHit(const SceneObject& object, Vector2 worldPoint) {
    if (const auto* group = EnabledOn<CanvasGroup>(object); group && !group->blocksPointer) return nullptr;
    const auto contains = [&] {
        const Affine toWorld = Affine::Of(object.GetTransform().LocalToWorld());
        // A zero cross product means the object is scaled flat, and such a transform has no
        // inverse.
        return Vector2::Cross(toWorld.right, toWorld.up) != 0 &&
               RectTransform::RectOf(object).Contains(toWorld.Inverse()(worldPoint));
    };
    // Outside a mask the whole branch is missed. Either kind is tested by its rectangle; the drawn
    // shape of a `Mask` plays no part in hits.
    if ((EnabledOn<RectMask>(object) || EnabledOn<Mask>(object)) && !contains()) return nullptr;
    // The reverse of the paint order: the last child is on top, and the object itself lies below
    // its children.
    for (int i = object.ChildCount() - 1; i >= 0; --i) {
        if (!BelongsToParent(object.Child(i))) continue;
        if (Graphic* hit = FindHit(object.Child(i), worldPoint)) return hit;
    }
    Graphic* graphic = EnabledOn<Graphic>(object);
    return graphic && graphic->hitTestable && contains() ? graphic : nullptr;
}

class Painter {
public:
    Painter(DrawList& list, const Affine& worldToScreen) : list(list), worldToScreen(worldToScreen) {}

    void Paint(const SceneObject& object, float opacity) {
        if (const auto* group = EnabledOn<CanvasGroup>(object)) opacity *= Math::Clamp01(group->alpha);
        // Opacities multiply on the way down, so nothing below could become visible again.
        if (opacity <= 0) return;
        Graphic* graphic = EnabledOn<Graphic>(object);
        // A mask takes its shape from the graphic, so without an enabled one it cuts nothing.
        const Mask* mask = graphic ? EnabledOn<Mask>(object) : nullptr;
        const bool clips = EnabledOn<RectMask>(object);

        // A mask's graphic that is to be seen is drawn twice: here as a picture, then in
        // `BeginMask` as the shape.
        if (graphic && graphic->color.a > 0 && (!mask || mask->showGraphic)) Draw(*graphic, opacity);
        if (mask) BeginMask(*graphic);
        if (clips) {
            // The clip rectangle is in the object's own units, so its transform must be set first.
            MoveTo(object);
            list.PushClip(RectTransform::RectOf(object));
        }
        for (const SceneObject* child : object.Children()) {
            if (BelongsToParent(*child)) Paint(*child, opacity);
        }
        // Closed in the reverse order of opening, so that clips and masks nest.
        if (clips) list.PopClip();
        if (mask) list.EndMask();
    }

private:
    void MoveTo(const SceneObject& object) {
        list.SetTransform(worldToScreen * Affine::Of(object.GetTransform().LocalToWorld()));
    }

    void Draw(Graphic& graphic, float opacity) {
        MoveTo(graphic.GetObject());
        list.SetMaterial(graphic.material.Get());
        Guarded(&graphic, [&] { graphic.Draw(list, opacity); });
    }

    void BeginMask(Graphic& shape) {
        list.BeginMask();
        list.SetMaskCutoff(kMaskCutoff);
        // Full opacity, whatever the groups leave: a shape faded to 0.4 would fall below the
        // cutoff of 0.5. The fading still reaches the children through `Paint`.
        Draw(shape, 1);
        list.UseMask();
    }

    DrawList& list;
    Affine worldToScreen;
};

}  // namespace

ENGINE_ENUM(Canvas::Mode, Overlay, Camera, World);

ENGINE_TYPE(Canvas, Renderer) { type.FIELD(mode).FIELD(worldCamera).FIELD(referenceSize).FIELD(overrideSorting); }

ENGINE_PHASE(Layout, LayOutWidgets) { Canvas::LayOutAll(); }

const bool Canvas::overlayRegistered = RenderScene::AddOverlay(0, &Canvas::DrawOverlays);

Camera* Canvas::WorldCamera() const { return worldCamera; }

void Canvas::SetWorldCamera(Camera* camera) {
    worldCamera = camera;
    if (IsActiveAndEnabled()) FitToScreen();
}

const Canvas& Canvas::Root() const {
    const SceneObject* parent = GetObject().Parent();
    const Canvas* outer = parent ? parent->GetComponentInParent<Canvas>() : nullptr;
    return outer ? outer->Root() : *this;
}

Canvas::Mode Canvas::RenderMode() const {
    const Mode asked = Root().mode;
    // Without a usable camera the canvas is still shown, as an overlay.
    return asked == Mode::Camera && !ViewingCamera() ? Mode::Overlay : asked;
}

Graphic* Canvas::HitTest(Vector2 screenPoint) const {
    // `FindHit` asks the groups from this object down, so those above a nested canvas must be
    // asked here.
    if (!Inherited(GetObject()).blocksPointer) return nullptr;
    return FindHit(GetObject(), WorldToScreen().Inverse()(screenPoint));
}

void Canvas::Draw(DrawList& list, const Camera& camera) {
    if (DrawsItself() && (RenderMode() == Mode::World || ViewingCamera() == &camera))
        Paint(list, camera.WorldToScreen());
}

Affine Canvas::LocalToScreen(const SceneObject& object) {
    const auto* canvas = object.GetComponentInParent<Canvas>();
    return (canvas ? canvas->WorldToScreen() : Affine()) * Affine::Of(object.GetTransform().LocalToWorld());
}

std::span<Canvas* const> Canvas::InDrawOrder() {
    Canvases& all = RunState<Canvases>::Get();
    all.ordered = all.enabled;
    std::erase_if(all.ordered, [](const Canvas* canvas) { return !canvas->DrawsItself(); });
    // Overlays come last, as false sorts before true; then a greater depth, layer and order each
    // come later. The instance id settles ties, which the sort would otherwise leave in no fixed
    // order.
    std::ranges::sort(all.ordered, {}, [](const Canvas* canvas) {
        const Camera* camera = canvas->ViewingCamera();
        return std::tuple(canvas->RenderMode() == Mode::Overlay, camera ? camera->depth : 0,
                          canvas->sortingLayer.Value(), canvas->sortingOrder, canvas->InstanceId());
    });
    return all.ordered;
}

void Canvas::Arrange(const SceneObject& object) {
    for (std::size_t i = 0; i < object.Components().size(); ++i) {
        Component* component = object.Components()[i];
        auto* controller = detail::ComponentCast<ILayoutController>(component);
        if (controller && component->IsActiveAndEnabled()) Guarded(component, [&] { controller->Arrange(); });
    }
}

void Canvas::LayOutAll() {
    const std::vector<Canvas*>& enabled = RunState<Canvases>::Get().enabled;
    // Controllers run inside this loop and may enable a canvas, which can move the vector's
    // storage. An index and a size read each time stay valid where an iterator would not.
    for (std::size_t i = 0; i < enabled.size(); ++i) {
        Canvas& canvas = *enabled[i];
        // A nested canvas is placed by its root's walk, which goes by active objects alone.
        if (&canvas.Root() != &canvas) continue;
        canvas.FitToScreen();
        LayOut(canvas.GetObject());
    }
}

void Canvas::OnEnable() {
    Renderer::OnEnable();
    RunState<Canvases>::Get().enabled.push_back(this);
    FitToScreen();
}

void Canvas::OnDisable() {
    std::erase(RunState<Canvases>::Get().enabled, this);
    Renderer::OnDisable();
}

const Camera* Canvas::ViewingCamera() const {
    const Canvas& root = Root();
    if (root.mode == Mode::Overlay) return nullptr;
    if (root.worldCamera && root.worldCamera->IsActiveAndEnabled()) return root.worldCamera;
    // A world canvas falls back to the main camera. A camera canvas gives null, which `RenderMode`
    // turns into overlay.
    return root.mode == Mode::World ? Camera::Main() : nullptr;
}

Affine Canvas::WorldToScreen() const {
    const Camera* camera = ViewingCamera();
    return camera ? camera->WorldToScreen() : Affine();
}

void Canvas::FitToScreen() {
    if (mode == Mode::World || &Root() != this) return;
    const Vector2 ratio = Screen::Size() / referenceSize;
    // The smaller ratio lets the whole reference area fit. For a reference of 1280 x 720 on a 1920
    // x 1200 screen, the ratios 1.5 and 1.67 give 1.5, and the canvas becomes 1280 x 800 units.
    const float pixelsPerUnit = std::min(ratio.x, ratio.y);
    RectTransform::Of(GetObject()).Resize(Screen::Size() / pixelsPerUnit);

    const Camera* camera = ViewingCamera();
    const Vector3 middle(Screen::Size() / 2, camera ? kDistanceFromCamera : 0);
    const Vector3 position = camera ? camera->ScreenToWorldPoint(middle) : middle;
    // Under a camera, pixels become world units: a view 10 high on 1000 pixels makes each pixel
    // 0.01, so 1.5 pixels per unit give a scale of 0.015.
    const Vector3 scale = Vector3::One * (pixelsPerUnit * (camera ? camera->ViewSize().y / Screen::Height() : 1));
    Transform& transform = GetTransform();
    if (transform.Position() != position) transform.SetPosition(position);
    if (transform.LocalScale().x != scale.x) transform.SetLocalScale(scale);
}

void Canvas::Paint(DrawList& list, const Affine& worldToScreen) const {
    // The walk starts at this canvas, so the fading by groups above it has to be handed in.
    Painter(list, worldToScreen).Paint(GetObject(), Inherited(GetObject()).opacity);
}

void Canvas::DrawOverlays(DrawList& list) {
    for (const Canvas* canvas : InDrawOrder()) {
        if (canvas->RenderMode() == Mode::Overlay) canvas->Paint(list, {});
    }
}

}  // namespace engine
