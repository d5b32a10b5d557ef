/*
 * Lays a row's children out side by side around the current one; a move changes the index and then
 * places the whole row again.
 */
#include "character/controls/qf_carousel.hpp"

#include "engine/widgets/rect_transform.hpp"

namespace kelbot {

ENGINE_TYPE(QFCarousel, Component) {
    type.FIELD(Content).FIELD(Spacing).FIELD(CurrentIndex).FIELD(InitialFocus);
    type.OPERATION(Initialization).OPERATION(MoveLeft).OPERATION(MoveRight);
}

void QFCarousel::Initialization() {
    const SceneObject& row = Content ? *Content : GetObject();
    // An empty row would give an upper bound of -1; `max` raises it to 0, as `clamp` needs ordered
    // bounds. A move past either end is also stopped here.
    CurrentIndex = std::clamp(CurrentIndex, 0, std::max(row.ChildCount() - 1, 0));
    for (int i = 0; i < row.ChildCount(); ++i) {
        // With CurrentIndex 1 and Spacing 400, three items land at -400, 0 and 400.
        RectTransform::Of(row.Child(i)).SetAnchoredPosition({static_cast<float>(i - CurrentIndex) * Spacing, 0});
    }
}

void QFCarousel::MoveBy(int items) {
    CurrentIndex += items;
    Initialization();
}

}  // namespace kelbot
