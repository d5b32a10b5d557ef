/*
 * Takes a snapshot of marked objects and writes it back on request. SaveSettings has to run before
 * LoadSettings, which changes nothing when the list is empty.
 */
#include "util/objects/scene_object_defaults.hpp"

namespace kelbot {

void SceneObjectDefaults::DefaultSettings::Describe(Type<DefaultSettings>& type) {
    type.FIELD(target).FIELD(activeSelf).FIELD(hideFlags);
}

ENGINE_TYPE(SceneObjectDefaults, Component) {
    type.FIELD(root).FIELD(defaults).OPERATION(SaveSettings).OPERATION(LoadSettings);
}

void SceneObjectDefaults::SaveSettings() {
    defaults.clear();
    // The fallback is stored in the field, so later saves start from the same object.
    if (!root) root = &GetObject();
    for (ISceneObjectDefaultable* marked : root->GetComponentsInChildren<ISceneObjectDefaultable>(Inactive::Include)) {
        // The marker is not itself a Component, so this casts across; a marked class that is no
        // Component throws std::bad_cast.
        SceneObject& object = dynamic_cast<Component&>(*marked).GetObject();
        defaults.push_back({&object, object.ActiveSelf(), object.hideFlags});
    }
}

void SceneObjectDefaults::LoadSettings() {
    for (const DefaultSettings& settings : defaults) {
        SceneObject* const target = settings.target;
        // An object destroyed since the save is skipped, and the others are still restored.
        if (!target) continue;
        target->SetActive(settings.activeSelf);
        target->hideFlags = settings.hideFlags;
    }
}

void SceneObjectDefaults::OnDestroy() {
    root = nullptr;
    defaults.clear();
}

}  // namespace kelbot
