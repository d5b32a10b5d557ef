#pragma once

#include "engine/scene/component.hpp"

namespace engine {

/// The usual ways to tie a rectangle to its parent's: to one point, along an edge or the middle, or all over.
enum class Anchor {
    Custom,
    TopLeft,
    Top,
    TopRight,
    Left,
    Center,
    Right,
    BottomLeft,
    Bottom,
    BottomRight,
    FillTop,
    FillRow,
    FillBottom,
    FillLeft,
    FillColumn,
    FillRight,
    Fill,
};

/// Gaps at the four sides. Content writes one number, `[sides, ends]` or `[left, top, right, bottom]`.
struct Margins {
    float left = 0, top = 0, right = 0, bottom = 0;

    Vector2 Total() const { return {left + right, top + bottom}; }
    Rect Inside(const Rect& area) const { return {area.Min() + Vector2(left, bottom), area.Size() - Total()}; }
};
ENGINE_CODEC(Margins);

/// A widget's rectangle, placed against its parent's. It keeps the transform's local position in step: the anchored
/// position and the local position are two views of one value, and the later write wins. An authored `position`
/// counts from the anchors.
class RectTransform : public Component {
public:
    static void Describe(Type<RectTransform>& type);

    /// The object's own; one that has none is given one that fills its parent.
    static RectTransform& Of(SceneObject& object);
    /// In the object's own space. An object with no rectangle of its own has its parent's.
    static Rect RectOf(const SceneObject& object);

    /// Shares of the parent's rectangle, from its bottom left.
    Vector2 AnchorMin() const { return anchorMin; }
    Vector2 AnchorMax() const { return anchorMax; }
    /// The share of this rectangle at which the transform sits.
    Vector2 Pivot() const { return pivot; }
    /// From the anchors to the pivot.
    Vector2 AnchoredPosition() const { return anchoredPosition + OutsideMove(); }
    /// Added to the distance between the anchors: the size itself where they coincide.
    Vector2 Size() const { return size; }

    void SetAnchorMin(Vector2 value) { Change(anchorMin, value); }
    void SetAnchorMax(Vector2 value) { Change(anchorMax, value); }
    void SetPivot(Vector2 value) { Change(pivot, value); }
    void SetAnchoredPosition(Vector2 value);
    void SetSize(Vector2 value) { Change(size, value); }

    /// In the object's own space, where the pivot is the origin.
    Rect LocalRect() const;
    /// Gives `LocalRect` this size, whatever the anchors.
    void Resize(Vector2 actualSize);
    /// Moves it so that its bottom left corner is at `corner` in the parent's space.
    void MoveCornerTo(Vector2 corner);

    /// Through whatever camera its canvas is drawn by.
    Vector2 ScreenToLocal(Vector2 screenPoint) const;
    Vector2 LocalToScreen(Vector2 localPoint) const;

    /// Brings the transform up to date. The canvas does this every frame, and so does every setter.
    void Place();

private:
    void OnEnable() override { Place(); }
    void OnParentChanged() override;

    Rect ParentRect() const;
    Vector2 AnchorPoint() const;
    Vector2 OutsideMove() const { return GetTransform().LocalPosition().XY() - placedAt; }
    void Change(Vector2& field, Vector2 value);
    void PlaceWithDescendants();

    // Shorthands of content, which write the fields below.
    Anchor GetAnchor() const;
    void SetAnchor(Anchor anchor);
    Margins GetMargin() const;
    void SetMargin(Margins margin);

    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition;
    Vector2 size{100, 100};
    /// The local position that `Place` last wrote. Any difference from it is someone else's write.
    Vector2 placedAt;
};

}  // namespace engine
