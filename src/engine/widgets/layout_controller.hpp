#pragma once

namespace engine {

/// A component that sizes or places rectangles. While it is enabled its canvas calls it once a frame, after the
/// after-frame hooks, parents before children.
class ILayoutController {
public:
    virtual void Arrange() = 0;

protected:
    ~ILayoutController() = default;
};

}  // namespace engine
