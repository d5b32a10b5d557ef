/*
 * Classifies an object by the scene it belongs to. OnValidate copies that scene's details into
 * fields, so they are a snapshot of its last run and not a live view.
 */
#include "util/objects/scene_checker.hpp"

namespace kelbot {

ENGINE_TYPE(SceneChecker, Component) {
    type.FIELD(prefab).READABLE(isPrefabScene).READABLE(isValid).READABLE(buildIndex).READABLE(sceneName);
    type.READABLE(scenePath).READABLE(isLoaded).READABLE(isDirty).READABLE(rootCount).READABLE(handle);
}

bool SceneChecker::IsAsset(const SceneObject& object) { return !object.GetScene().valid; }

bool SceneChecker::IsPrefabScene(const SceneObject& object) {
    const Scene& scene = object.GetScene();
    // A loaded scene "Door" with no path and a negative build index passes only when the object's
    // root is called "Door" too.
    return scene.valid && scene.loaded && scene.buildIndex < 0 && scene.path.empty() &&
           scene.name == object.Root().Name();
}

void SceneChecker::OnValidate() {
    // An empty or destroyed prefab falls back to the component's own object.
    Scene& scene = (prefab ? *prefab : GetObject()).GetScene();
    objectScene = &scene;
    isPrefabScene = IsPrefabScene(GetObject());
    isValid = scene.valid;
    buildIndex = scene.buildIndex;
    sceneName = scene.name;
    scenePath = scene.path;
    isLoaded = scene.loaded;
    rootCount = static_cast<int>(scene.Roots().size());
    handle = scene.Handle();
}

}  // namespace kelbot
