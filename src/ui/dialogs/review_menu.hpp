#pragma once

#include "util/prelude.hpp"

namespace engine {
class Animator;
class Label;
}  // namespace engine

namespace kelbot {

class CommonUIButton;

/// Asks for a review in the store. The home screen brings it in.
class ReviewMenu : public Component {
public:
    static void Describe(Type<ReviewMenu>& type);

    /// `closeCallback` runs on either answer.
    void Initialized(std::function<void()> closeCallback);

    Ref<Animator> m_animator;
    Ref<Label> m_text, m_yesText, m_noText;
    Ref<CommonUIButton> m_yesButton, m_noButton;

private:
    void OnClickYes();
    void OnClickNo();

    std::function<void()> m_closeCallback;
};

}  // namespace kelbot
