/*
 * Describes friction and bounciness as the fields of the material asset.
 */
#include "engine/physics/physics_material_2d.hpp"

namespace engine {

ENGINE_TYPE(PhysicsMaterial2D, DataAsset) { type.FIELD(friction).FIELD(bounciness); }

}  // namespace engine
