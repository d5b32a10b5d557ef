/*
 * Fills the stage menu at start: each scene gets a copy of the prefab with its name, picture and
 * texts, and the carousel is set up last, when the buttons exist and the first focus is known. A
 * missing reference stops the work before any button is made.
 */
#include "debug/selector/stage_select_button_generator.hpp"

#include "character/controls/qf_carousel.hpp"
#include "character/controls/qf_touch_button.hpp"
#include "character/level/level_selector.hpp"
#include "engine/widgets/image.hpp"
#include "engine/widgets/label.hpp"

namespace kelbot {
namespace {

template <class T>
T& PartOf(const SceneObject& button, const std::string& childName) {
    SceneObject* child = button.FindChild(childName);
    if (!child) throw ContentError("the button has no child '" + childName + "'");
    return child->RequireComponent<T>();
}

}  // namespace

ENGINE_TYPE(StageSelectButtonGenerator, Component) { type.FIELD(buttonPrefab).FIELD(stageScenes).FIELD(carousel); }

void StageSelectButtonGenerator::OnStart() {
    if (!stageScenes) throw ContentError("Need stageScenes");
    if (!buttonPrefab) throw ContentError("Need buttonPrefab");
    if (!carousel) throw ContentError("Nedd carousel");

    // The loop walks a copy, so a change to the asset's list while buttons are being made cannot
    // invalidate it.
    const std::vector<StageScenes::Scene> scenes(stageScenes->begin(), stageScenes->end());
    for (const StageScenes::Scene& scene : scenes) {
        const SceneObject& button = AddButton(scene);
        // Compares addresses, not contents, so a later duplicate of the first scene does not take
        // over the focus. An empty list leaves the focus unset here, yet the carousel is still
        // initialized.
        if (&scene != &scenes.front()) continue;
        carousel->InitialFocus = &Ref<QFTouchButton>(button.GetComponentInChildren<QFTouchButton>())->GetObject();
    }
    carousel->CurrentIndex = 0;
    carousel->Initialization();
}

SceneObject& StageSelectButtonGenerator::AddButton(const StageScenes::Scene& scene) {
    SceneObject& button = Instantiate(*buttonPrefab, &GetObject());
    Ref<LevelSelector>(button.GetComponentInChildren<LevelSelector>())->LevelName = scene.sceneName;
    Image& picture = PartOf<Image>(button, "Image");
    picture.sprite = scene.titleSprite;
    picture.keepAspect = true;
    PartOf<Label>(button, "ItemTitle").text = scene.titleName;
    PartOf<Label>(button, "ItemText").text = scene.description;
    return button;
}

}  // namespace kelbot
