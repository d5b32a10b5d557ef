#pragma once

#include "core/events/qf_event_manager.hpp"
#include "util/prelude.hpp"

namespace engine {
class Material;
}

namespace kelbot {

struct PostEffectEvent {
    static void Trigger(float stDis, float endDis, Color stColor, Color endColor, float time, bool isKeep);

    float StartDistance = 0;
    float EndDistance = 0;
    Color StartEffectColor;
    Color EndEffectColor;
    float Time = 0;
    /// Leaves the effect on at its end values.
    bool Keep = false;
};

/// Tints and blurs the picture of the camera on its object.
class PostEffect : public Component, public QFEventListener<PostEffectEvent> {
public:
    static void Describe(Type<PostEffect>& type);

    /// From the effect to a clear picture.
    static void PostEffectIn(Color color);
    /// From a clear picture to the effect, which stays.
    static void PostEffectOut(Color color);
    /// The effect at once.
    static void PostEffectForceSetting(Color color);

    void OnQFEvent(PostEffectEvent event) override { Start(Play(event)); }

    Asset<Material> material;

protected:
    void OnEnable() override { QFEventManager::AddListener<PostEffectEvent>(this); }
    void OnDisable() override { QFEventManager::RemoveListener<PostEffectEvent>(this); }

private:
    Routine Play(PostEffectEvent event);
    void Show(const PostEffectEvent& event, float rate);
    void SetInstanceMaterial(Asset<Material> copy);

    Asset<Material> instanceMaterial;
};

}  // namespace kelbot
