#pragma once

#include "util/prelude.hpp"

namespace engine {
class Animator;
class CanvasGroup;
class Label;
}  // namespace engine

namespace kelbot {

class CommonUIButton;

/// Says that the achievement screen could not be opened. The options panel brings it in.
class AchivementError : public Component {
public:
    static void Describe(Type<AchivementError>& type);

    /// Closes the panel only once it is fully shown.
    void OnClickClose();

    Ref<Label> m_text;
    Ref<CommonUIButton> m_closeButton;
    Ref<CanvasGroup> m_canvasGroup;
    Ref<Animator> m_animator;

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace kelbot
