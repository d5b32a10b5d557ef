#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Scene;

inline constexpr std::string_view sceneSuffix = ".scene.yaml";
inline constexpr std::string_view templateSuffix = ".template.yaml";

/// The resource path of the scene with that path or base name.
std::optional<std::string> FindScenePath(std::string_view name);

/// Fills a scene that is not yet loaded from its file, and validates its objects.
void BuildScene(std::string_view name, Scene& scene);

/// Builds a scene and throws it away without running it.
void CheckScene(std::string_view name);

}  // namespace engine
