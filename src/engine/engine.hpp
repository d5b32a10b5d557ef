#pragma once

// The engine's core, which nearly every source file uses and the build precompiles.

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/assets/resources.hpp"
#include "engine/base/random.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/runtime.hpp"
#include "engine/scene/scene.hpp"
