#include "engine/widgets/layout_groups.hpp"

#include <algorithm>

#include "engine/widgets/canvas.hpp"

namespace engine {

ENGINE_TYPE(LayoutGroup, Component) { type.FIELD(padding).FIELD(alignment).FIELD(fit); }
ENGINE_TYPE(RowLayout, LayoutGroup) { type.FIELD(spacing); }
ENGINE_TYPE(ColumnLayout, LayoutGroup) { type.FIELD(spacing); }
ENGINE_TYPE(GridLayout, LayoutGroup) { type.FIELD(cellSize).FIELD(spacing).FIELD(columns); }

std::span<RectTransform* const> LayoutGroup::Items() {
    items.clear();
    for (SceneObject* child : GetObject().Children()) {
        auto* rect = child->GetComponent<RectTransform>();
        if (rect && child->ActiveSelf() && !child->IsBeingDestroyed()) items.push_back(rect);
    }
    return items;
}

Rect LayoutGroup::PlaceBlock(Vector2 size, bool horizontal) {
    if (fit) {
        const Vector2 needed = size + padding.Total();
        const Vector2 current = RectTransform::RectOf(GetObject()).Size();
        RectTransform::Of(GetObject()).Resize(horizontal ? Vector2(needed.x, current.y) : Vector2(current.x, needed.y));
    }
    const Rect room = padding.Inside(RectTransform::RectOf(GetObject()));
    return {room.Min() + (room.Size() - size) * SpareRoomBefore(alignment), size};
}

void LayoutGroup::ArrangeInLine(float spacing, bool horizontal) {
    const Vector2 along = horizontal ? Vector2::Right : Vector2::Up;
    const Vector2 across = Vector2::One - along;
    const auto line = Items();
    Vector2 size = along * (line.empty() ? 0 : spacing * (line.size() - 1));
    for (RectTransform* item : line) {
        Canvas::Arrange(item->GetObject());  // It may size itself.
        size = Vector2::Max(size, item->LocalRect().Size() * across) + item->LocalRect().Size() * along;
    }

    const Rect block = PlaceBlock(size, horizontal);
    float used = 0;
    for (RectTransform* item : line) {
        const Vector2 own = item->LocalRect().Size();
        const Vector2 aligned = block.Min() + (size - own) * SpareRoomBefore(alignment);
        item->MoveCornerTo(horizontal ? Vector2(block.x + used, aligned.y)
                                      : Vector2(aligned.x, block.YMax() - used - own.y));
        used += Vector2::Dot(own, along) + spacing;
    }
}

void GridLayout::Arrange() {
    const auto cells = Items();
    const int count = static_cast<int>(cells.size());
    const Vector2 pitch = cellSize + spacing;
    const float room = padding.Inside(RectTransform::RectOf(GetObject())).width;
    const int perRow = std::max(columns > 0 ? columns : Math::FloorToInt((room + spacing.x + 0.01f) / pitch.x), 1);
    const int rows = count == 0 ? 0 : (count - 1) / perRow + 1;

    const Vector2 size = Vector2::Max(pitch * Vector2(std::min(perRow, count), rows) - spacing, Vector2::Zero);
    const Rect block = PlaceBlock(size, false);
    for (int i = 0; i < count; ++i) {
        cells[i]->Resize(cellSize);
        cells[i]->MoveCornerTo({block.x + i % perRow * pitch.x, block.YMax() - i / perRow * pitch.y - cellSize.y});
    }
}

}  // namespace engine
