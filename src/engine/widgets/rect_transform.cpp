/*
 * Works out where a widget sits from its parent's rectangle and writes the result to the
 * transform's local position. Anchors are shares of the parent, and the offset and size are added
 * to them, so a rectangle is computed on demand by walking up through its ancestors. `Place` first
 * takes in a move written straight to the transform, then writes its own. `Change` also places the
 * descendants, because their rectangles hang on this one. The content shorthands only write fields
 * and leave the placing to the `OnChange` callback.
 */
#include "engine/widgets/rect_transform.hpp"

#include "engine/engine.hpp"
#include "engine/widgets/canvas.hpp"

namespace engine {
namespace {

struct Preset {
    Anchor anchor;
    Vector2 min, max;
};

// An axis whose min and max are equal is tied to a point; one where they differ stretches with the
// parent. `Custom` has no row, so `SetAnchor` leaves everything alone for it.
constexpr Preset kPresets[] = {
    {Anchor::TopLeft, {0, 1}, {0, 1}},
    {Anchor::Top, {0.5f, 1}, {0.5f, 1}},
    {Anchor::TopRight, {1, 1}, {1, 1}},
    {Anchor::Left, {0, 0.5f}, {0, 0.5f}},
    {Anchor::Center, {0.5f, 0.5f}, {0.5f, 0.5f}},
    {Anchor::Right, {1, 0.5f}, {1, 0.5f}},
    {Anchor::BottomLeft, {0, 0}, {0, 0}},
    {Anchor::Bottom, {0.5f, 0}, {0.5f, 0}},
    {Anchor::BottomRight, {1, 0}, {1, 0}},
    {Anchor::FillTop, {0, 1}, {1, 1}},
    {Anchor::FillRow, {0, 0.5f}, {1, 0.5f}},
    {Anchor::FillBottom, {0, 0}, {1, 0}},
    {Anchor::FillLeft, {0, 0}, {0, 1}},
    {Anchor::FillColumn, {0.5f, 0}, {0.5f, 1}},
    {Anchor::FillRight, {1, 0}, {1, 1}},
    {Anchor::Fill, {0, 0}, {1, 1}},
};

// Goes on through children that have no rectangle, since objects further down take theirs from the
// nearest ancestor that has one.
void PlaceBelow(const SceneObject& object) {
    for (SceneObject* child : object.Children()) {
        if (auto* rect = child->GetComponent<RectTransform>()) rect->Place();
        PlaceBelow(*child);
    }
}

}  // namespace

ENGINE_ENUM(Anchor, Custom, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight, FillTop,
            FillRow, FillBottom, FillLeft, FillColumn, FillRight, Fill);

void Codec<Margins>::Read(Margins& value, const Node& node, LoadContext&) {
    const auto gaps = node.IsScalar() ? std::vector{node.AsFloat()} : ReadValue<std::vector<float>>(node);
    const std::size_t count = gaps.size();
    if (count != 1 && count != 2 && count != 4) node.Fail("expected one, two or four numbers");
    // The modulo repeats a short list: `[8, 4]` gives left 8, top 4, right 8, bottom 4.
    value = {gaps[0], gaps[1 % count], gaps[2 % count], gaps[3 % count]};
}

Node Codec<Margins>::Write(const Margins& value) {
    return WriteValue(std::vector{value.left, value.top, value.right, value.bottom});
}

// The shorthands come first, so that in a copy the real fields have the last word.
ENGINE_TYPE(RectTransform, Component) {
    constexpr auto place = &RectTransform::PlaceWithDescendants;
    type.Property("anchor", &RectTransform::GetAnchor, &RectTransform::SetAnchor).OnChange(place);
    type.Property("margin", &RectTransform::GetMargin, &RectTransform::SetMargin).OnChange(place);
    type.FIELD(anchorMin).OnChange(place).FIELD(anchorMax).OnChange(place).FIELD(pivot).OnChange(place);
    type.FIELD(anchoredPosition).OnChange(place).FIELD(size).OnChange(place).FIELD(placedAt);
}

RectTransform& RectTransform::Of(SceneObject& object) {
    if (auto* existing = object.GetComponent<RectTransform>()) return *existing;
    // Read before the component is added, because `OnEnable` places the object and may move it.
    const Vector2 position = object.GetTransform().LocalPosition();
    RectTransform& added = object.AddComponent<RectTransform>();
    added.SetAnchor(Anchor::Fill);
    added.SetAnchoredPosition(position);
    return added;
}

Rect RectTransform::RectOf(const SceneObject& object) {
    const auto* rect = object.GetComponentInParent<RectTransform>();
    return rect ? rect->LocalRect() : Rect();
}

void RectTransform::SetAnchoredPosition(Vector2 value) {
    // Drops any move not yet taken in, which `Place` would otherwise add to the new value.
    // Descendants need no placing: their parent rectangle is measured from the pivot and does not
    // change with a move.
    placedAt = GetTransform().LocalPosition();
    anchoredPosition = value;
    Place();
}

Rect RectTransform::LocalRect() const {
    Vector2 actual = size;
    // With a parent 400 wide, anchors 0 and 1 and a size of -20, the width is 380. Where the
    // anchors coincide the parent is not asked at all.
    if (anchorMin != anchorMax) actual += ParentRect().Size() * (anchorMax - anchorMin);
    return {-actual * pivot, actual};
}

void RectTransform::Resize(Vector2 actualSize) { SetSize(actualSize - ParentRect().Size() * (anchorMax - anchorMin)); }

// The corner lies at anchor point + anchored position + `LocalRect().Min()` in the parent's space;
// this solves for the anchored position.
void RectTransform::MoveCornerTo(Vector2 corner) { SetAnchoredPosition(corner - LocalRect().Min() - AnchorPoint()); }

Vector2 RectTransform::ScreenToLocal(Vector2 screenPoint) const {
    return Canvas::LocalToScreen(GetObject()).Inverse()(screenPoint);
}

Vector2 RectTransform::LocalToScreen(Vector2 localPoint) const {
    return Canvas::LocalToScreen(GetObject())(localPoint);
}

void RectTransform::Place() {
    // Must come before `placedAt` is overwritten, or the outside move is lost. If `placedAt.x` is
    // 10 and the transform is at 15, the anchored position gains 5. Afterwards the two agree, so a
    // second call changes nothing.
    anchoredPosition += OutsideMove();
    placedAt = AnchorPoint() + anchoredPosition;
    const Vector3 current = GetTransform().LocalPosition();
    if (current.x != placedAt.x || current.y != placedAt.y) GetTransform().SetLocalPosition({placedAt, current.z});
}

void RectTransform::OnParentChanged() {
    // One that is inactive is placed by `OnEnable` later.
    if (IsActiveAndEnabled()) Place();
}

Rect RectTransform::ParentRect() const {
    const SceneObject* parent = GetObject().Parent();
    return parent ? RectOf(*parent) : Rect();
}

Vector2 RectTransform::AnchorPoint() const {
    const Rect parent = ParentRect();
    return parent.Min() + parent.Size() * (anchorMin + (anchorMax - anchorMin) * pivot);
}

void RectTransform::Change(Vector2& field, Vector2 value) {
    if (field == value) return;
    field = value;
    PlaceWithDescendants();
}

void RectTransform::PlaceWithDescendants() {
    Place();
    PlaceBelow(GetObject());
}

Anchor RectTransform::GetAnchor() const {
    // Exact comparison works because the table holds only 0, 0.5 and 1, which floats represent
    // exactly.
    const auto found = std::ranges::find_if(
        kPresets, [&](const Preset& preset) { return preset.min == anchorMin && preset.max == anchorMax; });
    return found == std::end(kPresets) ? Anchor::Custom : found->anchor;
}

void RectTransform::SetAnchor(Anchor anchor) {
    const auto preset = std::ranges::find(kPresets, anchor, &Preset::anchor);
    if (preset == std::end(kPresets)) return;
    anchorMin = preset->min;
    anchorMax = preset->max;
    pivot = (anchorMin + anchorMax) / 2;
    // Clears the size along stretched axes, so the rectangle spans its anchors exactly, and keeps
    // it on the others: 100 by 40 under `FillTop` becomes 0 by 40.
    size = size * (Vector2::One - (anchorMax - anchorMin));
}

Margins RectTransform::GetMargin() const {
    // The parent's size cancels out: `low` is the bottom left corner measured from `anchorMin`,
    // `high` the top right corner from `anchorMax`. Margins count inwards, hence the minus signs
    // for top and right.
    const Vector2 low = anchoredPosition - size * pivot;
    const Vector2 high = low + size;
    return {low.x, -high.y, -high.x, low.y};
}

void RectTransform::SetMargin(Margins margin) {
    // Only a stretched axis takes its size from the margins. Left 30 and right 10 with pivot 0.5
    // give size -40 and position 10. An unstretched axis keeps its size, and the pivot decides
    // which gap counts: at 0 only left or bottom, at 1 only right or top.
    if (anchorMin.x != anchorMax.x) size.x = -margin.Total().x;
    if (anchorMin.y != anchorMax.y) size.y = -margin.Total().y;
    anchoredPosition =
        Vector2(margin.left, margin.bottom) * (Vector2::One - pivot) - Vector2(margin.right, margin.top) * pivot;
}

}  // namespace engine
