#pragma once

#include <span>

#include "engine/render/affine.hpp"
#include "engine/render/renderer.hpp"

namespace engine {

class Graphic;

/// The root of a tree of widgets: it lays them out, draws them and offers them to pointers.
///
/// A screen canvas covers the screen and is scaled so that it measures at least `referenceSize` both ways. Inside
/// another canvas it is only a part of that one, unless `overrideSorting` gives it a place of its own in the order.
class Canvas : public Renderer {
public:
    enum class Mode {
        /// Over every camera. Its world units are screen pixels.
        Overlay,
        /// In front of its camera, in that camera's world units. Without a camera it acts as an overlay.
        Camera,
        /// Wherever its transform and rectangle put it.
        World,
    };

    static void Describe(Type<Canvas>& type);

    Mode mode = Mode::Overlay;
    Vector2 referenceSize{1920, 1080};
    bool overrideSorting = false;

    Camera* WorldCamera() const;
    /// The widgets have their new world positions when this returns.
    void SetWorldCamera(Camera* camera);
    /// The outermost canvas that it is in; perhaps itself.
    const Canvas& Root() const;
    /// How it is really drawn: its root's mode, or `Overlay` while that lacks its camera.
    Mode RenderMode() const;

    Graphic* HitTest(Vector2 screenPoint) const;
    void Draw(DrawList& list, const Camera& camera) override;

    /// From an object's own space to screen pixels, as its canvas shows it.
    static Affine LocalToScreen(const SceneObject& object);
    /// Those that are drawn by themselves, the lowest first. Valid until the next call.
    static std::span<Canvas* const> InDrawOrder();
    /// Runs the layout controllers of that one object.
    static void Arrange(const SceneObject& object);
    /// Brings every active widget's place up to date, as happens in each frame before drawing.
    static void LayOutAll();

private:
    void OnEnable() override;
    void OnDisable() override;

    /// Null for an overlay.
    const Camera* ViewingCamera() const;
    Affine WorldToScreen() const;
    bool DrawsItself() const { return overrideSorting || &Root() == this; }
    void FitToScreen();
    void Paint(DrawList& list, const Affine& worldToScreen) const;
    static void DrawOverlays(DrawList& list);

    static const bool overlayRegistered;

    Ref<Camera> worldCamera;
};

}  // namespace engine
