#pragma once

#include "util/prelude.hpp"

namespace kelbot {

/// Marks a component whose object `SceneObjectDefaults` records.
class ISceneObjectDefaultable {
public:
    virtual ~ISceneObjectDefaultable() = default;
};

/// Puts the screens of a scene back in their authored state, whichever was left showing.
class SceneObjectDefaults : public Component {
public:
    struct DefaultSettings {
        static void Describe(Type<DefaultSettings>& type);

        Ref<SceneObject> target;
        bool activeSelf = false;
        int hideFlags = 0;
    };

    static void Describe(Type<SceneObjectDefaults>& type);

    /// Records every marked object under `root`, inactive ones too.
    void SaveSettings();
    void LoadSettings();

    /// Its own object when empty.
    Ref<SceneObject> root;
    std::vector<DefaultSettings> defaults;

private:
    void OnDestroy() override;
};

}  // namespace kelbot
