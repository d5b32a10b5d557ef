#pragma once

#include "util/prelude.hpp"

/// An anchor is a place relative to a rectangle: (0, 0) is its minimum corner and (1, 1) its maximum one.
namespace kelbot::RectUtil {

constexpr Vector2 AnchorToPositionUnclamped(Rect rect, Vector2 anchor) { return rect.Min() + rect.Size() * anchor; }
constexpr Vector2 AnchorToPosition(Rect rect, Vector2 anchor) {
    return AnchorToPositionUnclamped(rect, {Math::Clamp01(anchor.x), Math::Clamp01(anchor.y)});
}

constexpr Vector2 PositionToAnchorUncamped(Rect rect, Vector2 position) { return (position - rect.Min()) / rect.Size(); }
/// A side of no length gives 0.
constexpr Vector2 PositionToAnchor(Rect rect, Vector2 position) {
    return {Math::InverseLerp(rect.XMin(), rect.XMax(), position.x),
            Math::InverseLerp(rect.YMin(), rect.YMax(), position.y)};
}

void SplitRectHorizontal(Rect position, Rect& xMinPosition, Rect& xMaxPosition, float width);
void SplitRectHorizontalFromMaxSide(Rect position, Rect& xMinPosition, Rect& xMaxPosition, float width);
void SplitRectVertical(Rect position, Rect& yMinPosition, Rect& yMaxPosition, float height);

/// `count` columns whose widths are in proportion to the weights; a missing weight is 1.
std::vector<Rect> SplitFixedWidthRects(Rect position, int count, std::span<const float> fixedWidth = {});
float GetWidthAt(int index, std::span<const float> fixedWidths);

}  // namespace kelbot::RectUtil
