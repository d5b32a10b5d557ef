#pragma once

#include "stage/signals/signal.hpp"

namespace engine {
class Animator;
}

namespace kelbot {

/// A door that follows the receiver on its object. Its animator moves the collider.
class StageGimmickShutter : public Component, public ISignalEventReceiveListener {
public:
    static constexpr bool TRIGGER_EVENT_ON_START = true;

    static void Describe(Type<StageGimmickShutter>& type);

    void SetNextState(Signal signal) { nextState = signal; }
    void OnSignalReceived(Signal signal) override { SetNextState(signal); }
    /// Has the next fixed step apply the current state as if it were new.
    void ApplyTriggerEventOnStart();

    Ref<Animator> animator;
    /// The animator's bool, true while open.
    std::string StateID = "State";
    /// Seconds for which a request to leave the open, or the closed, state must last.
    float openKeptTime = 0;
    float closeKeptTime = 0;
    /// Until the first fixed step it shows open for `Active`, whatever `openOnActive` says.
    Signal initialState = Signal::Active;
    bool openOnActive = true;

    Signal currentState = Signal::Active;
    Signal nextState = Signal::Active;
    float keptTimeRemain = 0;
    /// What is shown, and what the signal asks for.
    bool isOpen = false;
    bool signalOpen = false;

private:
    void OnStart() override;
    void OnFixedStep() override;

    void FollowRequest();
};

/// Plays a shutter's sounds when its animations say so, once for each change.
class StageGimmickShutterAnimEvent : public Component {
public:
    static void Describe(Type<StageGimmickShutterAnimEvent>& type);

    void _OpenAnim();
    void _CloseAnim();

    bool m_isOpen = false;
};

}  // namespace kelbot
