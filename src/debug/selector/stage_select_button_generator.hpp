#pragma once

#include "debug/selector/stage_scenes.hpp"

namespace kelbot {

class QFCarousel;

/// Makes a button for each scene of a list, as its own children, and has the carousel lay them out.
class StageSelectButtonGenerator : public Component {
public:
    static void Describe(Type<StageSelectButtonGenerator>& type);

    /// Has a `LevelSelector`, a `QFTouchButton` and the children "Image", "ItemTitle" and "ItemText".
    Ref<SceneObject> buttonPrefab;
    Asset<StageScenes> stageScenes;
    Ref<QFCarousel> carousel;

private:
    void OnStart() override;
    SceneObject& AddButton(const StageScenes::Scene& scene);
};

}  // namespace kelbot
