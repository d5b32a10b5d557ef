#pragma once

#include "core/contracts/life_gauge_messages.hpp"
#include "ui/hud/binding_manager.hpp"

namespace kelbot {

/// A widget that shows the life of whichever `Health` the manager binds it to.
class LifeGaugeUI : public Component {
public:
    using Tag = LifeGaugeTag;

    static void Describe(Type<LifeGaugeUI>& type);

    /// Redraws even when nothing has changed.
    void Initialize(int currentValue, int maxValue);
    int MaxLife() const { return _maxLife; }
    void SetMaxLife(int value);
    int CurrentLife() const { return _currentLife; }
    void SetCurrentLife(int value);
    void OnMaxLifeChanged();
    void OnCurrentLifeChanged() { RefleshCurrentLife(); }

    virtual void RefleshMaxLife(bool forceUpdateTemplate) = 0;
    virtual void RefleshCurrentLife() = 0;

    Tag lifeGaugeTag = Tag::Mob;
    /// Set by the manager alone. Empty while the gauge is free.
    Ref<Health> targetHealth;

protected:
    void OnEnable() override;
    void OnDisable() override;

    int _maxLife = 5;
    int _currentLife = 3;
};

/// Pairs healths with gauges, and passes the life messages on to the gauges they concern.
class LifeGaugeManager : public BindingManager<LifeGaugeUI::Tag, LifeGaugeUI, Health>,
                         public IEventMessageSubscriber<LifeGaugeInitializeEventMessage>,
                         public IEventMessageSubscriber<LifeGaugeCurrentLifeChangedEventMessage>,
                         public IEventMessageSubscriber<LifeGaugeMaxLifeChangedEventMessage> {
public:
    LifeGaugeManager();

    static LifeGaugeManager* Instance() { return &RunState<LifeGaugeManager>::Get(); }

    void Register(LifeGaugeUI& gauge) { BindingManager::Register(gauge, gauge.lifeGaugeTag); }
    void Unregister(LifeGaugeUI& gauge) { BindingManager::Unregister(gauge, gauge.lifeGaugeTag); }
    LifeGaugeUI* BindLifeGauge(LifeGaugeUI::Tag tag, Ref<Health> health);
    void UnbindLifeGauge(LifeGaugeUI::Tag tag, Ref<Health> health);

private:
    static Ref<Health> GetLifeGaugeUIIdentity(LifeGaugeUI& gauge) { return gauge.targetHealth; }
    static void SetLifeGaugeUIIdentity(LifeGaugeUI& gauge, Ref<Health> health) { gauge.targetHealth = health; }

    void OnEvent(LifeGaugeInitializeEventMessage message) override;
    void OnEvent(LifeGaugeCurrentLifeChangedEventMessage message) override;
    void OnEvent(LifeGaugeMaxLifeChangedEventMessage message) override;
    void ForEachBound(LifeGaugeUI::Tag tag, Ref<Health> health, FunctionRef<void(LifeGaugeUI&)> visit);
};

/// On a character: tells the gauges of one tag about its health.
class LifeGaugeController : public Component {
public:
    static void Describe(Type<LifeGaugeController>& type);

    void Bind();
    void Unbind();
    void OnHealthChanged();
    void OnHealthInitialize();

    LifeGaugeUI::Tag lifeGaugeTag = LifeGaugeUI::Tag::Mob;
    Ref<Health> health;
};

}  // namespace kelbot
