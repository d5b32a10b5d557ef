#pragma once

#include "engine/widgets/alignment.hpp"
#include "engine/widgets/layout_controller.hpp"
#include "engine/widgets/rect_transform.hpp"

namespace engine {

/// Places the object's active children that have a rectangle, in order, also those added while the game runs.
class LayoutGroup : public Component, public ILayoutController {
public:
    static void Describe(Type<LayoutGroup>& type);

    Margins padding;
    Alignment alignment = Alignment::Center;
    /// The group takes the length that its children need: the width for a row, else the height.
    bool fit = false;

protected:
    /// Valid until the next call.
    std::span<RectTransform* const> Items();
    /// Applies `fit`, and gives the place of a block of that size.
    Rect PlaceBlock(Vector2 size, bool horizontal);
    /// Lines the children up at their own sizes.
    void ArrangeInLine(float spacing, bool horizontal);

private:
    std::vector<RectTransform*> items;
};

/// From left to right.
class RowLayout : public LayoutGroup {
public:
    static void Describe(Type<RowLayout>& type);

    float spacing = 0;

    void Arrange() override { ArrangeInLine(spacing, true); }
};

/// From top to bottom.
class ColumnLayout : public LayoutGroup {
public:
    static void Describe(Type<ColumnLayout>& type);

    float spacing = 0;

    void Arrange() override { ArrangeInLine(spacing, false); }
};

/// In equal cells, row by row from the top left.
class GridLayout : public LayoutGroup {
public:
    static void Describe(Type<GridLayout>& type);

    Vector2 cellSize{100, 100};
    Vector2 spacing;
    /// 0 means as many as fit.
    int columns = 0;

    void Arrange() override;
};

}  // namespace engine
