#pragma once

#include "engine/widgets/mesh_graphic.hpp"
#include "util/prelude.hpp"

namespace kelbot {

/// A graphic that draws the mesh it is given. Beside a `Mask` it cuts its children to that shape.
class DynamicMask : public MeshGraphic {
public:
    static void Describe(Type<DynamicMask>& type);

    std::vector<Vector2> verticies;
    /// One for each vertex, or nothing is drawn.
    std::vector<Vector2> uvs;
    /// Three indices a triangle.
    std::vector<int> triangles;

private:
    void FillMesh(WidgetMesh& mesh) override;
};

/// Gives the `DynamicMask` beside it a shape: when it is enabled, and from then on only when asked.
class DynamicMaskShape : public Component {
public:
    static void Describe(Type<DynamicMaskShape>& type);

    Ref<RectTransform> rectTransform;
    Ref<DynamicMask> dynamicMask;

    /// Does nothing unless both references are set.
    void RebuildMask();

private:
    void OnValidate() override;
    void OnEnable() override { RebuildMask(); }

    /// Fills the mask's vertices and triangles, which start empty.
    virtual void BuildShape(DynamicMask& mask) = 0;
};

/// A sector that opens from twelve o'clock.
class DynamicCircleMask : public DynamicMaskShape {
public:
    static void Describe(Type<DynamicCircleMask>& type);

    float radius = 100;
    /// The number of slices, however far it is open.
    int details = 8;
    bool clockwize = true;
    /// The share of the full circle.
    float progress = 0;
    Vector2 offset;

private:
    void BuildShape(DynamicMask& mask) override;
};

class DynamicRectangleMask : public DynamicMaskShape {
public:
    static void Describe(Type<DynamicRectangleMask>& type);

    /// Takes `rect` from the widget's rectangle at each rebuild.
    bool autoFit = false;
    Rect rect;

private:
    void BuildShape(DynamicMask& mask) override;
};

}  // namespace kelbot
