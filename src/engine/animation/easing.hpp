#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Maps progress between two keys, 0 to 1, to a blend factor. Some overshoot on the way.
using Easing = float (*)(float);

float EaseLinear(float progress);
/// Stays at the earlier key until the later one is reached.
float EaseStep(float progress);

/// Null when no easing has that name.
Easing FindEasing(std::string_view name);
std::vector<std::string> EasingNames();

}  // namespace engine
