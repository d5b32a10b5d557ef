/*
 * Registers the enumerators of both direction enums with the engine.
 */
#include "core/contracts/face.hpp"

#include "util/prelude.hpp"

namespace kelbot {

ENGINE_ENUM(Face, Left, Right);
ENGINE_ENUM(TurningState, Left, TurningToLeft, Right, TurningToRight);

}  // namespace kelbot
