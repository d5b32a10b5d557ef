#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/assets/asset.hpp"

namespace engine {

/// "Settings/Project".
class ProjectSettings : public DataAsset {
public:
    static void Describe(Type<ProjectSettings>& type);
    static const ProjectSettings& Get();

    std::string firstScene;
    std::map<int, std::string> layers;
    std::vector<std::string> tags;
};

/// "Settings/ExecutionOrder": where each class of component stands in every pass, the lowest first.
class ExecutionOrderSettings : public DataAsset {
public:
    static void Describe(Type<ExecutionOrderSettings>& type);
    static const ExecutionOrderSettings& Get();

    /// The engine's own components are ready before any of the game's asks for them.
    static constexpr int EngineOrder = -10000;

    /// That of the class or of its nearest listed base; failing that `EngineOrder` for the engine's, and else 0.
    int OrderOf(const TypeInfo& type) const;

    std::map<std::string, int> order;
};

}  // namespace engine
