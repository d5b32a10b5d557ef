#pragma once

#include "util/objects/scene_object_defaults.hpp"

namespace engine {
class Animator;
}

namespace kelbot {

class HomeUISelector;

/// What the logo, the title and the home screen have in common as states of the `HomeUISelector`.
class SelectorScreen : public Component, public ISceneObjectDefaultable {
public:
    static void Describe(Type<SelectorScreen>& type);

    virtual void Show() { GetObject().SetActive(true); }
    void Hide() { GetObject().SetActive(false); }
    void OnStateExit() { Hide(); }

    Ref<HomeUISelector> selector;
    Ref<Animator> cachedAnimator;

protected:
    /// Shows the screen with its animator ready to be asked for its state.
    void ShowAnimated();
};

}  // namespace kelbot
