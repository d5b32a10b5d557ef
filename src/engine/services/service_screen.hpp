#pragma once

#include <string_view>

namespace engine {

class SceneObject;

/// Makes a copy of the template "Services/StandIns/" + `name`. What a platform draws over the game outlasts a scene
/// change, and so does this. Throws when there is no such template.
SceneObject& OpenServiceScreen(std::string_view name);

}  // namespace engine
