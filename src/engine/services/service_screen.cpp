/*
 * Turns a short name into a persistent scene object: "WebPage" loads the template
 * "Services/StandIns/WebPage", and a missing one throws with that path.
 */
#include "engine/services/service_screen.hpp"

#include "engine/engine.hpp"

namespace engine {

SceneObject& OpenServiceScreen(std::string_view name) {
    const std::string path = Format("Services/StandIns/{0}", name);
    const SceneObject* original = Resources::LoadTemplate(path);
    if (!original) throw ContentError(Format("there is no template at '{0}'", path));
    SceneObject& screen = Instantiate(*original);
    Scenes::MakePersistent(screen);
    return screen;
}

}  // namespace engine
