/*
 * Gives the values of `Alignment` to the engine's enum information.
 */
#include "engine/widgets/alignment.hpp"

#include "engine/base/enum_info.hpp"

namespace engine {

ENGINE_ENUM(Alignment, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight);

}  // namespace engine
