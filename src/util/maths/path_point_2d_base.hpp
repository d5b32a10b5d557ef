#pragma once

#include "util/prelude.hpp"

namespace kelbot {

/// A point of a path.
struct PathPoint2DBase {
    static void Describe(Type<PathPoint2DBase>& type) { type.FIELD(position); }

    PathPoint2DBase Clone() const { return *this; }

    Vector2 position;
};

}  // namespace kelbot
