/*
 * Lists the enumerators of `Space` and the fields of four plain records for the engine's
 * reflection, with no logic besides.
 */
#include "engine/graph/spatial_values.hpp"

namespace engine {

ENGINE_ENUM(Space, World, Self);
ENGINE_TYPE(Ray) { type.FIELD(origin).FIELD(direction); }
ENGINE_TYPE(ContactPoint) { type.FIELD(point).FIELD(normal).FIELD(separation); }
ENGINE_TYPE(RaycastHit) { type.FIELD(point).FIELD(normal).FIELD(distance); }
ENGINE_TYPE(Collision) { type.FIELD(other).FIELD(relativeVelocity).FIELD(contacts); }

}  // namespace engine
