/*
 * Animates a colour and a sampling distance on a camera's full-screen material. The static calls
 * send a `PostEffectEvent`, and each listening component starts a routine for it that writes
 * interpolated values every frame. Routines on one component share `instanceMaterial`, so one that
 * ends without keeping takes the effect away from the others too.
 */
#include "stage/screen/post_effect.hpp"

#include "engine/render/camera.hpp"
#include "engine/render/material.hpp"

namespace kelbot {
namespace {

constexpr float fullDistance = 2;
constexpr float changeTime = 0.5f;

}  // namespace

void PostEffectEvent::Trigger(float stDis, float endDis, Color stColor, Color endColor, float time, bool isKeep) {
    QFEventManager::TriggerEvent(PostEffectEvent{stDis, endDis, stColor, endColor, time, isKeep});
}

ENGINE_TYPE(PostEffect, Component) { type.FIELD(material); }

void PostEffect::PostEffectIn(Color color) {
    PostEffectEvent::Trigger(fullDistance, 0, color, Color::White, changeTime, false);
}

// The effect stays on the camera until a later event without `Keep` finishes, such as the one from
// `PostEffectIn`.
void PostEffect::PostEffectOut(Color color) {
    PostEffectEvent::Trigger(0, fullDistance, Color::White, color, changeTime, true);
}

void PostEffect::PostEffectForceSetting(Color color) {
    PostEffectEvent::Trigger(0, fullDistance, Color::White, color, 0, true);
}

Routine PostEffect::Play(PostEffectEvent event) {
    // Reuses the copy that a kept effect left behind, so its successor carries on with the same
    // material.
    if (material && !instanceMaterial) SetInstanceMaterial(material->Copy());
    // Without a duration the end values are set at once, and the loop, which divides by the time,
    // is skipped.
    if (event.Time <= 0) Show(event, 1);
    for (float elapsed = 0, rate = 0; event.Time > 0 && rate <= 1;) {
        rate = elapsed / event.Time;
        Show(event, rate);
        elapsed += Time::Delta();
        co_await NextFrame();
    }
    if (!event.Keep) SetInstanceMaterial(nullptr);
}

void PostEffect::Show(const PostEffectEvent& event, float rate) {
    if (!instanceMaterial) return;  // There is no material, or another run has ended and dropped the copy.
    instanceMaterial->SetColor("_Color", Color::LerpUnclamped(event.StartEffectColor, event.EndEffectColor, rate));
    instanceMaterial->SetFloat("_SamplingDistance", Math::LerpUnclamped(event.StartDistance, event.EndDistance, rate));
}

// Camera and component always change together here; null switches the full-screen pass off.
void PostEffect::SetInstanceMaterial(Asset<Material> copy) {
    RequireComponent<Camera>().fullScreenMaterial = instanceMaterial = std::move(copy);
}

}  // namespace kelbot
