/*
 * Describes the fields of the physics settings and rejects a matrix with an unknown layer name.
 */
#include "engine/physics/physics_settings.hpp"

#include "engine/base/errors.hpp"

namespace engine {

ENGINE_TYPE(PhysicsSettings, DataAsset) { type.FIELD(gravity).FIELD(matrix); }

void PhysicsSettings::OnLoaded() {
    for (const auto& [layer, others] : matrix) {
        // The Simulation uses these indices to address the matrix rows.
        if (Layers::Index(layer) < 0) throw ContentError(AssetName() + ": there is no layer '" + layer + "'");
    }
}

}  // namespace engine
