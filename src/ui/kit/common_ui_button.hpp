#pragma once

#include "engine/widgets/pointer_events.hpp"
#include "util/prelude.hpp"

namespace engine {
class Animator;
}

namespace kelbot {

/// The button of every dialog and screen. It clicks on release, and shows its state through an optional animator that
/// keeps running while the game is paused.
class CommonUIButton : public Component, public IPointerHandler {
public:
    static void Describe(Type<CommonUIButton>& type);

    Ref<Animator> m_animator;

    /// The click event.
    Event<>& GetAction() { return m_Action; }
    void EnableButton() { SetAccepting(true); }
    void DisableButton() { SetAccepting(false); }

    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;
    /// Forgets the press. Screens call it too, to put a button back to its normal look.
    void OnPointerExit(const PointerEvent& = {}) override;

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDestroy() override;

    void SetAccepting(bool accepting);
    void Trigger(std::string_view name);

    Event<> m_Action;
    bool m_bPush = false;
    bool m_bActive = true;
};

}  // namespace kelbot
