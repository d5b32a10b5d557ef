#pragma once

#include "stage/signals/signal_terminals.hpp"

namespace engine {
class Rigidbody2D;
}

namespace kelbot {

/// A pressure plate. It holds its dynamic body in place, and reads its load from the momentum that each physics step
/// takes out of that body.
class WeightSwitch : public Component {
public:
    static void Describe(Type<WeightSwitch>& type);

    /// `Setup`, and starts measuring.
    void Initialization();
    /// Makes where the plate is now its place of rest.
    void Setup();

    Ref<Transform> cachedTransform;
    Ref<Rigidbody2D> cachedRigidbody2D;
    Ref<SignalEventSender> signalEventSender;
    /// The mass that presses it.
    float switchWeight = 100;
    /// Seconds for which a new state must hold.
    float hysteresisToActive = 0.5f;
    float hysteresisToInactive = 0.5f;
    Event<Signal> onTriggerSignal;

    float currentWeight = 0;
    Signal signal = Signal::Inactive;
    float hysteresisTimer = 0;
    /// The place of rest, in the parent's space.
    Vector3 localPosition;
    /// Momentum, despite the names.
    Vector2 forceBeforeCollision;
    Vector2 forceAfterCollision;

private:
    void OnStart() override { Initialization(); }
    void OnFixedStep() override;

    void HoldInPlace();
    void FollowWeight();
    Routine MeasureAfterEachStep();
    Vector2 Momentum() const;
};

}  // namespace kelbot
