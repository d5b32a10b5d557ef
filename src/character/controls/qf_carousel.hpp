#pragma once

#include "util/prelude.hpp"

namespace kelbot {

/// A row of widgets that is slid so that the current one is in the middle.
class QFCarousel : public Component {
public:
    static void Describe(Type<QFCarousel>& type);

    /// Lays the content out; call it after adding to it.
    void Initialization();
    void MoveLeft() { MoveBy(-1); }
    void MoveRight() { MoveBy(1); }

    /// Its children are the items. Left out, it is this object.
    Ref<SceneObject> Content;
    /// From the middle of one item to that of the next, in canvas pixels.
    float Spacing = 400;
    int CurrentIndex = 0;
    /// The object that has the focus first. Widgets are worked by pointers alone, so it is only kept.
    Ref<SceneObject> InitialFocus;

private:
    void OnStart() override { Initialization(); }
    void MoveBy(int items);
};

}  // namespace kelbot
