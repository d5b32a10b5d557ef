#pragma once

#include "util/prelude.hpp"

namespace kelbot {

/// Says where an object lives. As a component it shows the scene of `prefab`, or else of its own object.
class SceneChecker : public Component {
public:
    static void Describe(Type<SceneChecker>& type);

    /// A template, outside any scene.
    static bool IsAsset(const SceneObject& object);
    /// In a scene that exists only to show its root for editing.
    static bool IsPrefabScene(const SceneObject& object);

    void OnValidate() override;

    Ref<SceneObject> prefab;

    Ref<Scene> objectScene;
    bool isPrefabScene = false;
    bool isValid = false;
    int buildIndex = 0;
    std::string sceneName;
    std::string scenePath;
    bool isLoaded = false;
    /// Scenes are text files that the game never edits, so none has unsaved changes.
    bool isDirty = false;
    int rootCount = 0;
    int handle = 0;
};

namespace SceneUtil {

inline bool IsPrefabEditingScene(const SceneObject& object) { return SceneChecker::IsPrefabScene(object); }

}  // namespace SceneUtil
}  // namespace kelbot
