#pragma once

#include <memory>

#include "engine/render/bitmap.hpp"

namespace engine {

class DrawList;

/// Draws through GL into memory, with no display.
class Offscreen {
public:
    /// Throws when there is no GL.
    Offscreen();
    ~Offscreen();

    /// What the running game shows now.
    Bitmap Shot();

    /// The steps of `Shot`, for whoever fills the list by hand or times the drawing.
    DrawList& List();
    void Draw();
    Bitmap Read() const;

private:
    struct Device;
    std::unique_ptr<Device> device;
};

}  // namespace engine
