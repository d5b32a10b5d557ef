#pragma once

#include "engine/assets/asset.hpp"
#include "engine/widgets/rect_transform.hpp"

namespace engine {

class DrawList;
class Material;

/// Something a canvas draws in an object's rectangle. An object has at most one. Parents are drawn before their
/// children and siblings in order; pointers find them the other way round.
class Graphic : public Component {
public:
    static void Describe(Type<Graphic>& type);

    Color color = Color::White;
    Asset<Material> material;
    /// Whether its rectangle stops pointers, however transparent it is.
    bool hitTestable = true;

    RectTransform& GetRectTransform() const { return RectTransform::Of(GetObject()); }
    Rect LocalRect() const { return RectTransform::RectOf(GetObject()); }

    /// Draws in the object's own space. `opacity` is what the canvas groups leave.
    virtual void Draw(DrawList& list, float opacity) = 0;

protected:
    Color FadedColor(float opacity) const { return color.WithAlpha(color.a * opacity); }
};

}  // namespace engine
