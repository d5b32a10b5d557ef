#pragma once

#include "core/events/qf_event_manager.hpp"
#include "util/prelude.hpp"

namespace engine {
class Image;
class Material;
class Texture;
}  // namespace engine

namespace kelbot {

struct FadeEvent {
    static void Trigger(float duration, float targetAlpha);

    float Duration = 0;
    /// -1 stands for the fader's `ActiveAlpha`.
    float TargetAlpha = 0;
};

/// Feeds the fader's material: how much of the screen its pattern covers, and where the pattern lies.
class FadeMask : public Component {
public:
    static void Describe(Type<FadeMask>& type);

    float Alpha() const { return m_Alpha; }
    void SetAlpha(float alpha);
    Vector2 UV() const { return m_uv; }
    void SetUV(Vector2 uv);

    Asset<Texture> m_maskTexture;
    Color m_color = Color::White;
    Ref<Image> m_image;

private:
    void OnStart() override;
    /// Keeps the pattern's cells square at the screen's present size.
    void FitToScreen();

    float m_Alpha = 0;
    Vector2 m_uv;
    Vector2 fittedSize;
};

/// The scene's full-screen fader. It must start before its mask, which writes to the material it copies.
class KelbotFade : public Component, public QFEventListener<FadeEvent> {
public:
    static void Describe(Type<KelbotFade>& type);

    /// Null when the scene has none.
    static KelbotFade* GetKelbotFade();
    /// Covers the screen and keeps it covered.
    static void FadeOut(float time, float alpha);
    static void FadeIn(float time, float alpha);
    /// Whether the scene has a fader that is fading.
    static bool IsAnyFade() { return GetKelbotFade() && GetKelbotFade()->IsFade(); }
    static Routine WaitForFade();

    bool IsFade() const { return _fading; }
    void SetColor(Color color, bool isKeep);
    void OnQFEvent(FadeEvent event) override;

    float InactiveAlpha = 0;
    float ActiveAlpha = 1;
    bool Unscaled = true;
    Ref<Image> m_image;
    Asset<Material> m_material;
    Ref<FadeMask> m_mask;

protected:
    void OnStart() override { Initialization(); }
    virtual void Initialization();
    void OnFrame() override;
    virtual void StopFading(bool isKeep);
    virtual void DisableFader() {}
    virtual void EnableFader();
    void OnEnable() override { QFEventManager::AddListener<FadeEvent>(this); }
    void OnDisable() override { QFEventManager::RemoveListener<FadeEvent>(this); }
    void OnDestroy() override;

private:
    static void Begin(float time, float alpha, bool isKeep);
    void Scroll();

    static inline RunState<Ref<KelbotFade>> m_Instance;

    /// Keeps the image shown when a fade ends.
    bool m_bKeep = false;
    Vector2 m_uv;
    float _currentTargetAlpha = 0;
    float _currentDuration = 0;
    float _fadeStart = 0;
    float _fadeCounter = 0;
    bool _fading = false;
};

}  // namespace kelbot
