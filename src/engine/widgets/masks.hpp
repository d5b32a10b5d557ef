#pragma once

#include "engine/scene/component.hpp"

namespace engine {

/// Shows the object's descendants only inside its rectangle, which must not be turned. Cheaper than `Mask`.
class RectMask : public Component {};

/// Shows the object's descendants only where its own graphic is. Pointers go by its rectangle.
class Mask : public Component {
public:
    static void Describe(Type<Mask>& type);

    bool showGraphic = false;
};

}  // namespace engine
