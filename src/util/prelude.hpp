#pragma once

// The first include of a game header: the engine's core, usable without its namespace.

#include "engine/engine.hpp"

namespace kelbot {
using namespace engine;
}
