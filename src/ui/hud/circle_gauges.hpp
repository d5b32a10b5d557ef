#pragma once

#include "core/contracts/robot_messages.hpp"

namespace engine {
class Image;
}

namespace kelbot {

class DynamicCircleMask;

/// The stock of one of the robot's skills, as a pie.
class AbilityGaugeUI : public Component {
public:
    static void Describe(Type<AbilityGaugeUI>& type);

    float Progress() const { return _progress; }
    void SetProgress(float value);

    Ref<DynamicCircleMask> circleMask;

private:
    void OnEnable() override;

    float _progress = 1;
};

/// The gauges of the robot's three dust skills.
class DavozUI : public Component, public IEventMessageSubscriber<DavozSkillProgressEventMessage> {
public:
    static void Describe(Type<DavozUI>& type);

    Ref<AbilityGaugeUI> abilityRedGaugeUI;
    Ref<AbilityGaugeUI> abilityGreenGaugeUI;
    Ref<AbilityGaugeUI> abilityBlueGaugeUI;

private:
    void OnEnable() override { EventMessageManager::StartSubscribe(this); }
    void OnDisable() override { EventMessageManager::EndSubscribe(this); }
    void OnEvent(DavozSkillProgressEventMessage message) override;
};

/// The slot of one attract marker.
class DodazMarkerUnitUI : public Component {
public:
    static void Describe(Type<DodazMarkerUnitUI>& type);

    void SetFull();
    void SetProgress(float progress);
    void SetEmpty();
    void Reflesh();

    Ref<DynamicCircleMask> dynamicCircleMask;
    Ref<Image> circleImage;
    Color fullColor{0, 1, 0, 1};
    Color progressColor{1, 0, 0, 1};
};

/// A row of `Max` slots: `Current` full ones, one that is charging, and empty ones.
class DodazMarkersUI : public Component {
public:
    static void Describe(Type<DodazMarkersUI>& type);

    int Max() const { return _max; }
    void SetMax(int value);
    int Current() const { return _current; }
    void SetCurrent(int value);
    float Progress() const { return _progress; }
    void SetProgress(float value);
    void RefleshAll();

    /// Carries a `DodazMarkerUnitUI`.
    Ref<SceneObject> unitTemplate;
    std::vector<Ref<DodazMarkerUnitUI>> instances;
    Vector2 offset;
    Vector2 spacing;

private:
    void OnStart() override { RefleshAll(); }

    void RebuildSlots();
    void RefreshLooks();

    int _max = 5;
    int _current = 3;
    float _progress = 0.5f;
};

/// A spinner that empties once in every real second.
class TimerUI : public Component {
public:
    static void Describe(Type<TimerUI>& type);

    Ref<DynamicCircleMask> timerMask;

private:
    void OnFrame() override;
};

}  // namespace kelbot
