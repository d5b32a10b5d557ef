/*
 * Weighs a load by how far one physics step changes the plate's momentum, and turns the result
 * into a delayed signal. Each fixed step pushes the body back into place, notes its momentum and
 * judges the weight measured last; a routine then takes the momentum again and works out the next
 * weight.
 */
#include "stage/gimmicks/forces/weight_switch.hpp"

#include "engine/physics/physics_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"

namespace kelbot {

ENGINE_TYPE(WeightSwitch, Component) {
    type.FIELD(cachedTransform).FIELD(cachedRigidbody2D).FIELD(signalEventSender).FIELD(switchWeight);
    type.FIELD(hysteresisToActive).FIELD(hysteresisToInactive).FIELD(onTriggerSignal);
    type.READABLE(currentWeight).READABLE(signal).READABLE(hysteresisTimer);
}

void WeightSwitch::Initialization() {
    Setup();
    Start(MeasureAfterEachStep());
}

void WeightSwitch::Setup() {
    if (!cachedTransform) cachedTransform = &GetTransform();
    if (!cachedRigidbody2D) cachedRigidbody2D = &RequireComponent<Rigidbody2D>();
    localPosition = cachedTransform->LocalPosition();
    // A negative hold would send the signal on every step, even without a change.
    hysteresisToActive = std::max(hysteresisToActive, 0.f);
    hysteresisToInactive = std::max(hysteresisToInactive, 0.f);
}

void WeightSwitch::OnFixedStep() {
    HoldInPlace();
    forceBeforeCollision = Momentum();
    FollowWeight();
}

void WeightSwitch::HoldInPlace() {
    const Transform* parent = cachedTransform->Parent();
    const Vector2 target = parent ? parent->TransformPoint(localPosition) : localPosition;
    Rigidbody2D& body = *cachedRigidbody2D;
    // The speed that covers the gap in one step: 0.1 off at a step of 0.02 gives 5.
    body.SetVelocity((target - body.Position()) / Time::FixedDelta());
    body.SetAngularVelocity(-body.Rotation() / Time::FixedDelta());
}

void WeightSwitch::FollowWeight() {
    const Signal wanted = SignalUtil::ToSignal(currentWeight >= switchWeight);
    const float hold = SignalUtil::IsActive(signal) ? hysteresisToInactive : hysteresisToActive;
    // Agreement refills the timer and disagreement runs it down; with a hold of 0 the first
    // differing step switches.
    hysteresisTimer = wanted == signal ? hold : std::min(hysteresisTimer - Time::FixedDelta(), hold);
    if (hysteresisTimer >= 0) return;

    signal = wanted;
    signalEventSender->TriggerSignal(signal);
    onTriggerSignal(signal);
}

Routine WeightSwitch::MeasureAfterEachStep() {
    for (;;) {
        co_await NextFixedStep();
        forceAfterCollision = Momentum();
        // A body of mass 10 pushed from speed 0 to -2 within 0.02 seconds gives a force of 1000;
        // at a gravity of 10 that is a weight of 100.
        const float force = (forceBeforeCollision.y - forceAfterCollision.y) / Time::FixedDelta();
        currentWeight = force / std::abs(Physics2D::Gravity().y);
    }
}

Vector2 WeightSwitch::Momentum() const { return cachedRigidbody2D->Velocity() * cachedRigidbody2D->Mass(); }

}  // namespace kelbot
