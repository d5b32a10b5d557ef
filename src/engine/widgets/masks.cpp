#include "engine/widgets/masks.hpp"

namespace engine {

ENGINE_SUBTYPE(RectMask);

ENGINE_TYPE(Mask, Component) { type.FIELD(showGraphic); }

}  // namespace engine
