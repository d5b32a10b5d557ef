/*
 * Cuts rectangles into adjoining parts. The two-way splits give one part the requested size and
 * the other the rest, without clamping: taking 120 from a width of 100 leaves -20. The source is
 * passed by value, so an output may be the same variable as the source.
 */
#include "util/maths/rect_util.hpp"

#include "util/collections/ilist_util.hpp"

namespace kelbot::RectUtil {

void SplitRectHorizontal(Rect position, Rect& xMinPosition, Rect& xMaxPosition, float width) {
    xMinPosition = {position.x, position.y, width, position.height};
    xMaxPosition = {position.x + width, position.y, position.width - width, position.height};
}

void SplitRectHorizontalFromMaxSide(Rect position, Rect& xMinPosition, Rect& xMaxPosition, float width) {
    // Here the width belongs to the part at the maximum side: 30 of 100 splits into 70 and 30.
    SplitRectHorizontal(position, xMinPosition, xMaxPosition, position.width - width);
}

void SplitRectVertical(Rect position, Rect& yMinPosition, Rect& yMaxPosition, float height) {
    yMinPosition = {position.x, position.y, position.width, height};
    yMaxPosition = {position.x, position.y + height, position.width, position.height - height};
}

std::vector<Rect> SplitFixedWidthRects(Rect position, int count, std::span<const float> fixedWidth) {
    // The weights are summed first, so that each becomes a share of the whole. Three columns over
    // 200 with the single weight 2 total 2 + 1 + 1 = 4, giving 100, 50 and 50.
    float total = 0;
    for (int i = 0; i < count; ++i) total += GetWidthAt(i, fixedWidth);

    std::vector<Rect> columns;
    float left = position.x;
    for (int i = 0; i < count; ++i) {
        columns.emplace_back(left, position.y, position.width * GetWidthAt(i, fixedWidth) / total, position.height);
        // Starting each column at the end of the previous one leaves no gap between them.
        left = columns.back().XMax();
    }
    return columns;
}

float GetWidthAt(int index, std::span<const float> fixedWidths) {
    return IListUtil::GetElementAtOrFallback(fixedWidths, index, 1);
}

}  // namespace kelbot::RectUtil
