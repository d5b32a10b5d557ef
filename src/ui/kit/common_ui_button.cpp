/*
 * Turns pointer calls into a click: down arms the button, up fires m_Action if it is still armed,
 * and exit disarms it. While m_bActive is false all three return early.
 */
#include "ui/kit/common_ui_button.hpp"

#include "engine/animation/animator.hpp"

namespace kelbot {

ENGINE_TYPE(CommonUIButton, Component) {
    type.FIELD(m_animator).FIELD(m_Action).READABLE(m_bPush).READABLE(m_bActive);
    type.OPERATION(EnableButton).OPERATION(DisableButton);
}

void CommonUIButton::OnPointerDown(const PointerEvent&) {
    if (!m_bActive) return;
    Trigger("Pressed");
    m_bPush = true;
}

void CommonUIButton::OnPointerUp(const PointerEvent&) {
    // A release without a press that began on this button does not count.
    if (!m_bActive || !m_bPush) return;
    Trigger("Highlighted");
    m_Action();
    m_bPush = false;
}

void CommonUIButton::OnPointerExit(const PointerEvent&) {
    if (!m_bActive) return;
    Trigger("Normal");
    m_bPush = false;
}

void CommonUIButton::OnEnable() { Trigger("Normal"); }

void CommonUIButton::OnStart() {
    if (!m_animator) m_animator = GetComponent<Animator>();
    if (m_animator) m_animator->SetUnscaledTime(true);
}

void CommonUIButton::OnDestroy() {
    m_animator = nullptr;
    // Lets go of the callbacks and whatever they captured.
    m_Action = {};
}

void CommonUIButton::SetAccepting(bool accepting) {
    // This flag alone stops clicks, so a button without an animator can be disabled too.
    m_bActive = accepting;
    if (m_animator) m_animator->SetBool("Disabled", !accepting);
}

void CommonUIButton::Trigger(std::string_view name) {
    if (m_animator) m_animator->SetTrigger(name);
}

}  // namespace kelbot
