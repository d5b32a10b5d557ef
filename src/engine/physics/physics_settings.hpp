#pragma once

#include <map>
#include <string>

#include "engine/assets/asset.hpp"
#include "engine/scene/layers.hpp"

namespace engine {

/// "Settings/Physics".
class PhysicsSettings : public DataAsset {
public:
    static void Describe(Type<PhysicsSettings>& type);
    void OnLoaded() override;

    Vector2 gravity{0, -30};
    /// For a layer, those that it meets. Naming a pair under either of the two is enough. With no entry at all, every
    /// layer meets every other.
    std::map<std::string, LayerMask> matrix;
};

}  // namespace engine
