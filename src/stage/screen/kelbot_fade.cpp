/*
 * Fades a patterned full-screen image in and out. The static calls set the fader's colour and keep
 * flag, then send a `FadeEvent`; the listening fader records start, target and duration, and its
 * frame step moves the mask's alpha towards the target. The mask passes alpha, offset and scale on
 * to the image's material.
 */
#include "stage/screen/kelbot_fade.hpp"

#include "engine/render/material.hpp"
#include "engine/render/texture.hpp"
#include "engine/widgets/image.hpp"

namespace kelbot {
namespace {

/// How many times the pattern repeats across the screen.
constexpr float patternColumns = 16;
// Whole repeats of the pattern, so that jumping back by one period does not show if the texture
// repeats.
constexpr Vector2 scrollPeriod{16, 10};

}  // namespace

void FadeEvent::Trigger(float duration, float targetAlpha) {
    QFEventManager::TriggerEvent(FadeEvent{duration, targetAlpha});
}

ENGINE_TYPE(FadeMask, Component) { type.FIELD(m_Alpha).FIELD(m_uv).FIELD(m_maskTexture).FIELD(m_color).FIELD(m_image); }

void FadeMask::SetAlpha(float alpha) {
    m_Alpha = alpha;
    if (m_image) m_image->material->SetFloat("_Alpha", alpha);
    SetEnabled(alpha < 1);
}

void FadeMask::SetUV(Vector2 uv) {
    m_uv = uv;
    SetEnabled(true);
    if (!m_image) return;
    FitToScreen();
    m_image->material->SetMainTextureOffset(uv);
}

void FadeMask::FitToScreen() {
    Vector2 size = Screen::Size();
    // Skips sizes already applied, and a zero width, which is divided by below.
    if (size == fittedSize || size.x <= 0) return;
    fittedSize = size;
    // Both axes share one factor: 1920 by 1080 gives 16 columns and 9 rows.
    m_image->material->SetMainTextureScale(size * (patternColumns / size.x));
}

void FadeMask::OnStart() {
    m_image = GetComponent<Image>();
    if (!m_image) return;
    Material& material = *m_image->material;
    material.SetTexture("_MaskTex", m_maskTexture);
    material.SetColor("_Color", m_color);
    FitToScreen();
}

ENGINE_TYPE(KelbotFade, Component) {
    type.FIELD(InactiveAlpha).FIELD(ActiveAlpha).FIELD(Unscaled).FIELD(m_image).FIELD(m_material).FIELD(m_mask);
    type.FIELD(m_bKeep).READABLE(IsFade);
}

KelbotFade* KelbotFade::GetKelbotFade() {
    if (!*m_Instance) *m_Instance = FindComponent<KelbotFade>();
    return *m_Instance;
}

void KelbotFade::FadeOut(float time, float alpha) {
    Begin(time, alpha, true);
    Log::Message("FadeOut");
}

void KelbotFade::FadeIn(float time, float alpha) {
    Begin(time, alpha, false);
    Log::Message("FadeIn");
}

Routine KelbotFade::WaitForFade() {
    while (IsAnyFade()) co_await NextFrame();
}

void KelbotFade::Begin(float time, float alpha, bool isKeep) {
    // Colour and keep flag go to the fader directly, since the event carries only duration and
    // alpha. The event is sent even when no fader is found.
    if (KelbotFade* fader = GetKelbotFade()) fader->SetColor(Color::White, isKeep);
    FadeEvent::Trigger(time, alpha);
}

void KelbotFade::SetColor(Color color, bool isKeep) {
    m_image->color = color;
    m_bKeep = isKeep;
}

void KelbotFade::OnQFEvent(FadeEvent event) {
    _fading = true;
    _fadeCounter = 0;
    _currentTargetAlpha = event.TargetAlpha == -1 ? ActiveAlpha : event.TargetAlpha;
    _currentDuration = event.Duration;
    // Starts from the present alpha, so a fade that interrupts another does not jump.
    _fadeStart = m_mask ? m_mask->Alpha() : 0;
}

void KelbotFade::Initialization() {
    // Works on a copy, so that fading does not write to the shared asset.
    m_image->material = m_material->Copy();
    if (m_mask) m_mask->SetAlpha(InactiveAlpha);
}

void KelbotFade::OnFrame() {
    if (!m_mask) return;
    if (m_mask->Alpha() > 0) Scroll();
    // When idle this runs `StopFading` every frame, which holds the alpha at the last target. The
    // negated test also ends the fade if the counter is NaN, as 0 / 0 would make it.
    if (!_fading || m_mask->Alpha() == _currentTargetAlpha || !(_fadeCounter < 1)) return StopFading(m_bKeep);

    EnableFader();
    m_mask->SetAlpha(Math::SmoothStep(_fadeStart, _currentTargetAlpha, _fadeCounter));
    // A 0.5 s fade with frames of 0.125 s draws at 0, 0.25, 0.5 and 0.75; the fifth frame finds 1
    // and snaps to the target.
    _fadeCounter += (Unscaled ? Time::UnscaledDelta() : Time::Delta()) / _currentDuration;
}

void KelbotFade::Scroll() {
    m_uv -= Vector2::One * Time::Delta();
    if (m_uv.x < -scrollPeriod.x) m_uv.x += scrollPeriod.x;
    if (m_uv.y < -scrollPeriod.y) m_uv.y += scrollPeriod.y;
    m_mask->SetUV(m_uv);
}

void KelbotFade::StopFading(bool isKeep) {
    m_mask->SetAlpha(_currentTargetAlpha);
    _fading = false;
    if (_currentTargetAlpha == InactiveAlpha) DisableFader();
    if (!isKeep) m_image->SetEnabled(false);
}

void KelbotFade::EnableFader() { m_image->SetEnabled(true); }

void KelbotFade::OnDestroy() {
    if (m_image) m_image->material = nullptr;
}

}  // namespace kelbot
