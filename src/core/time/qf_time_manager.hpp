#pragma once

#include "core/events/framework_events.hpp"

namespace kelbot {

/// Turns pause and freeze-frame requests into the time scale. They form a stack, of which the top one rules.
/// Every stage has its own, so that a pause cannot reach into the next scene.
class QFTimeManager : public Component,
                      public QFEventListener<QFTimeScaleEvent>,
                      public QFEventListener<QFFreezeFrameEvent> {
public:
    static void Describe(Type<QFTimeManager>& type);

    void OnQFEvent(QFTimeScaleEvent timeScaleEvent) override;
    void OnQFEvent(QFFreezeFrameEvent freezeFrameEvent) override;

    /// Drops every request and sets the scale, which holds until the next frame.
    virtual void SetTimeScale(float newTimeScale);
    virtual void SetTimeScale(TimeScaleProperties timeScaleProperties);
    virtual void ResetTimeScale();
    /// Drops the top request.
    virtual void Unfreeze();
    virtual void SetNormalTimeScale(float newNormalTimeScale);

    /// The scale when there is no request.
    float NormalTimescale = 1;
    float CurrentTimeScale = 1;
    float TargetTimeScale = 1;
    bool LerpTimescale = true;
    float LerpSpeed = 0;

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;

    std::vector<TimeScaleProperties> _timeScaleProperties;
    TimeScaleProperties _currentProperty;

private:
    void FollowTopRequest();
    float NextTimeScale() const;
};

}  // namespace kelbot
