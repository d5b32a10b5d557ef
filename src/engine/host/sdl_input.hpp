#pragma once

#include "engine/base/vector.hpp"

union SDL_Event;

namespace engine {

/// Passes a key, mouse or touch event on to the input, and pauses the application while its window is out of focus
/// or minimised. `windowSize` is in the units of mouse events, which on a dense display are not pixels.
void FeedInput(const SDL_Event& event, Vector2 windowSize);

}  // namespace engine
