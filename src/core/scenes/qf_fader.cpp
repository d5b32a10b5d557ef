/*
 * Fades canvas groups in two ways. `FadeCanvasGroup` is a routine that eases any group from its
 * starting alpha. `QFFader` listens for fade events while enabled; `BeginFade` only records the
 * target and duration, and `OnFrame` then moves the alpha until `StopFading` settles it.
 */
#include "core/scenes/qf_fader.hpp"

#include "engine/widgets/canvas_group.hpp"
#include "engine/widgets/image.hpp"

namespace kelbot {
namespace {

/// The share of a fade that this frame covers.
float FadeStep(float duration, bool unscaled) {
    // A 0.02 second frame of a 0.2 second fade covers 0.1. A duration of zero or less gives 1, the
    // whole fade in one step, and avoids dividing by zero.
    return duration > 0 ? (unscaled ? Time::UnscaledDelta() : Time::Delta()) / duration : 1;
}

}  // namespace

Routine QFFade::FadeCanvasGroup(Ref<CanvasGroup> target, float duration, float targetAlpha, bool unscaled) {
    if (!target) co_return;
    const float startAlpha = target->alpha;
    for (float t = 0; t < 1;) {
        target->alpha = Math::SmoothStep(startAlpha, targetAlpha, t);
        t += FadeStep(duration, unscaled);
        co_await NextFrame();
        // The group may have been destroyed during the wait, for instance with its scene.
        if (!target) co_return;
    }
    // The loop last wrote an alpha for some `t` below 1, so the exact target is set here.
    target->alpha = targetAlpha;
}

ENGINE_TYPE(QFFader, Component) { type.FIELD(InactiveAlpha).FIELD(ActiveAlpha).FIELD(DefaultDuration).FIELD(Unscaled); }

void QFFader::OnEnable() {
    EventRegister::QFEventStartListening<QFFadeEvent>(this);
    EventRegister::QFEventStartListening<QFFadeInEvent>(this);
    EventRegister::QFEventStartListening<QFFadeOutEvent>(this);
}

void QFFader::OnDisable() {
    EventRegister::QFEventStopListening<QFFadeEvent>(this);
    EventRegister::QFEventStopListening<QFFadeInEvent>(this);
    EventRegister::QFEventStopListening<QFFadeOutEvent>(this);
}

void QFFader::Initialization() {
    _image = &RequireComponent<Image>();
    _canvasGroup = &RequireComponent<CanvasGroup>();
    _canvasGroup->alpha = InactiveAlpha;
    _image->SetEnabled(false);
}

void QFFader::OnQFEvent(QFFadeEvent fadeEvent) {
    // A target of -1 stands for this fader's own `ActiveAlpha`.
    BeginFade(fadeEvent.TargetAlpha == -1 ? ActiveAlpha : fadeEvent.TargetAlpha, fadeEvent.Duration);
}

void QFFader::BeginFade(float targetAlpha, float duration) {
    _currentTargetAlpha = targetAlpha;
    _currentDuration = duration;
    _fading = true;
    // Only the counter restarts. The alpha is left alone, so a fade that interrupts another goes
    // on from where that one stood.
    _fadeCounter = 0;
}

void QFFader::OnFrame() {
    if (!_canvasGroup) return;
    // An idle fader also comes through here each frame, which holds its alpha at the last target.
    if (!_fading || _canvasGroup->alpha == _currentTargetAlpha || _fadeCounter >= 1) return StopFading();
    EnableFader();
    // From the current alpha and not the first, so the fade is nearly over well before its time.
    _canvasGroup->alpha = Math::SmoothStep(_canvasGroup->alpha, _currentTargetAlpha, _fadeCounter);
    _fadeCounter += FadeStep(_currentDuration, Unscaled);
}

void QFFader::StopFading() {
    _canvasGroup->alpha = _currentTargetAlpha;
    _fading = false;
    // Ending at any other alpha leaves the image and the pointer blocking as they are, so a screen
    // that was faded over stays covered.
    if (_canvasGroup->alpha == InactiveAlpha) DisableFader();
}

void QFFader::DisableFader() {
    _image->SetEnabled(false);
    _canvasGroup->blocksPointer = false;
}

void QFFader::EnableFader() {
    _image->SetEnabled(true);
    _canvasGroup->blocksPointer = true;
}

}  // namespace kelbot
