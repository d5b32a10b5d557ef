/*
 * Keeps a stack of time scale requests and writes the resulting scale to the engine every frame.
 * Events push, pop or clear requests; `OnFrame` then takes its target from the top one, or from
 * `NormalTimescale` when there is none, and `NextTimeScale` jumps or blends towards it. A scale
 * set directly by an event therefore lasts only until the next `OnFrame` works out its own.
 */
#include "core/time/qf_time_manager.hpp"

namespace kelbot {

ENGINE_TYPE(QFTimeManager, Component) {
    type.FIELD(NormalTimescale).FIELD(CurrentTimeScale).FIELD(TargetTimeScale).FIELD(LerpTimescale).FIELD(LerpSpeed);
}

// Each event type started here needs its counterpart in `OnDisable`.
void QFTimeManager::OnEnable() {
    EventRegister::QFEventStartListening<QFTimeScaleEvent>(this);
    EventRegister::QFEventStartListening<QFFreezeFrameEvent>(this);
}

void QFTimeManager::OnDisable() {
    EventRegister::QFEventStopListening<QFTimeScaleEvent>(this);
    EventRegister::QFEventStopListening<QFFreezeFrameEvent>(this);
}

void QFTimeManager::OnStart() { TargetTimeScale = NormalTimescale; }

void QFTimeManager::OnFrame() {
    if (_timeScaleProperties.empty()) {
        TargetTimeScale = NormalTimescale;
    } else {
        FollowTopRequest();
    }
    Time::SetScale(NextTimeScale());
    CurrentTimeScale = Time::Scale();
}

void QFTimeManager::FollowTopRequest() {
    // Counts in unscaled time, because scaled time stands still at a scale of 0 and a freeze would
    // never end. Only the top request runs down: one with 1.5 seconds left still has 1.5 when a
    // request above it is gone.
    _timeScaleProperties.back().Duration -= Time::UnscaledDelta();
    _currentProperty = _timeScaleProperties.back();
    TargetTimeScale = _currentProperty.TimeScale;
    LerpSpeed = _currentProperty.LerpSpeed;
    // These blend settings outlast the request, so the return to normal speed blends in the same
    // way.
    LerpTimescale = _currentProperty.Lerp;
    // An expired request still sets the target for this frame; the one below takes over in the
    // next. An infinite one stays until it is popped or cleared.
    if (_currentProperty.Duration <= 0 && !_currentProperty.Infinite) Unfreeze();
}

float QFTimeManager::NextTimeScale() const {
    if (!LerpTimescale) return TargetTimeScale;
    // A blend that makes no headway, as with a speed of 0, jumps to its end.
    const float blended = Math::Lerp(Time::Scale(), TargetTimeScale, Time::UnscaledDelta() * LerpSpeed);
    return blended == Time::Scale() ? TargetTimeScale : blended;
}

void QFTimeManager::OnQFEvent(QFTimeScaleEvent timeScaleEvent) {
    switch (timeScaleEvent.TimeScaleMethod) {
        // Passes a bare float and so picks the overload that clears the stack, whereas `For`
        // passes the whole property and pushes it.
        case QFTimeScaleMethods::Set: return SetTimeScale(timeScaleEvent.TimeScaleProperty.TimeScale);
        case QFTimeScaleMethods::For: return SetTimeScale(timeScaleEvent.TimeScaleProperty);
        case QFTimeScaleMethods::Reset: return ResetTimeScale();
        case QFTimeScaleMethods::Unfreeze: return Unfreeze();
    }
}

void QFTimeManager::OnQFEvent(QFFreezeFrameEvent freezeFrameEvent) {
    SetTimeScale(TimeScaleProperties{.TimeScale = 0, .Duration = freezeFrameEvent.FreezeDuration});
}

void QFTimeManager::SetTimeScale(float newTimeScale) {
    Log::Message("SetTimeScale:" + ToText(newTimeScale));
    _timeScaleProperties.clear();
    Time::SetScale(newTimeScale);
}

void QFTimeManager::SetTimeScale(TimeScaleProperties timeScaleProperties) {
    _timeScaleProperties.push_back(timeScaleProperties);
}

// Leaves the stack alone, so a waiting request takes the scale back in the next frame.
void QFTimeManager::ResetTimeScale() { Time::SetScale(NormalTimescale); }

void QFTimeManager::Unfreeze() {
    if (_timeScaleProperties.empty()) return ResetTimeScale();
    // Changes only the stack; the scale follows in the next `OnFrame`.
    _timeScaleProperties.pop_back();
}

void QFTimeManager::SetNormalTimeScale(float newNormalTimeScale) { NormalTimescale = newNormalTimeScale; }

}  // namespace kelbot
