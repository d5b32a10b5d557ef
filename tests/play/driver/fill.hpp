#pragma once

#include "engine/render/draw_list.hpp"

namespace drive {

/// How many screens of pixels the list's triangles fill, each within its command's clip: 1 is every pixel once.
/// Clears are left out, as the device fills them far more cheaply.
double ScreensFilled(const engine::DrawList& list);

}  // namespace drive
