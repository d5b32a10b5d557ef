#pragma once

#include "core/events/framework_events.hpp"

namespace engine {
class CanvasGroup;
class Image;
}  // namespace engine

namespace kelbot {

namespace QFFade {

/// Eases the group's alpha to a target. It ends early when the group is gone.
Routine FadeCanvasGroup(Ref<CanvasGroup> target, float duration, float targetAlpha, bool unscaled);

}  // namespace QFFade

/// Covers and uncovers the screen on the framework's fade events. Its object carries a canvas group and an image.
class QFFader : public Component,
                public QFEventListener<QFFadeEvent>,
                public QFEventListener<QFFadeInEvent>,
                public QFEventListener<QFFadeOutEvent> {
public:
    static void Describe(Type<QFFader>& type);

    void OnQFEvent(QFFadeEvent fadeEvent) override;
    // These two take `DefaultDuration`, whatever the event says.
    void OnQFEvent(QFFadeInEvent) override { BeginFade(ActiveAlpha, DefaultDuration); }
    void OnQFEvent(QFFadeOutEvent) override { BeginFade(InactiveAlpha, DefaultDuration); }

    float InactiveAlpha = 0;
    float ActiveAlpha = 1;
    float DefaultDuration = 0.2f;
    bool Unscaled = true;

protected:
    void OnEnable() override;
    void OnStart() override { Initialization(); }
    void OnFrame() override;
    void OnDisable() override;

    virtual void Initialization();
    virtual void StopFading();
    virtual void DisableFader();
    virtual void EnableFader();

private:
    void BeginFade(float targetAlpha, float duration);

    Ref<CanvasGroup> _canvasGroup;
    Ref<Image> _image;
    float _currentTargetAlpha = 0;
    float _currentDuration = 0;
    bool _fading = false;
    float _fadeCounter = 0;
};

}  // namespace kelbot
