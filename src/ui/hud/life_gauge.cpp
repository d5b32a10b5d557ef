/*
 * Carries a character's health to the widgets that draw it. A controller sends messages that name
 * its tag and health, and the manager passes them to the gauges of that tag that are bound to that
 * health. Gauges are registered only while enabled, and one that is not bound gets no messages, so
 * `Bind` pairs first and then sends the starting values.
 */
#include "ui/hud/life_gauge.hpp"

#include "character/health/health.hpp"

namespace kelbot {

ENGINE_TYPE(LifeGaugeUI, Component) {
    type.FIELD(lifeGaugeTag).FIELD(_maxLife).FIELD(_currentLife).READABLE(targetHealth);
}

void LifeGaugeUI::Initialize(int currentValue, int maxValue) {
    // Written directly and not through the setters, so both values are in place before the single
    // redraw.
    _currentLife = currentValue;
    _maxLife = maxValue;
    OnMaxLifeChanged();
}

void LifeGaugeUI::SetMaxLife(int value) {
    // `exchange` stores the new value and returns the old one, so setting 5 over 5 redraws
    // nothing.
    if (std::exchange(_maxLife, value) != value) OnMaxLifeChanged();
}

void LifeGaugeUI::SetCurrentLife(int value) {
    if (std::exchange(_currentLife, value) != value) OnCurrentLifeChanged();
}

void LifeGaugeUI::OnMaxLifeChanged() {
    // The maximum goes first, because it may create the dots that the current life then fills.
    RefleshMaxLife(false);
    RefleshCurrentLife();
}

void LifeGaugeUI::OnEnable() {
    LifeGaugeManager::Instance()->Register(*this);
    OnMaxLifeChanged();
}

void LifeGaugeUI::OnDisable() { LifeGaugeManager::Instance()->Unregister(*this); }

LifeGaugeManager::LifeGaugeManager() {
    EventMessageManager::StartSubscribe<LifeGaugeInitializeEventMessage>(this);
    EventMessageManager::StartSubscribe<LifeGaugeCurrentLifeChangedEventMessage>(this);
    EventMessageManager::StartSubscribe<LifeGaugeMaxLifeChangedEventMessage>(this);
    // These two let the base class read and write `targetHealth` without knowing the gauge type.
    GetIdentity.Add(&GetLifeGaugeUIIdentity);
    SetIdentity.Add(&SetLifeGaugeUIIdentity);
}

LifeGaugeUI* LifeGaugeManager::BindLifeGauge(LifeGaugeUI::Tag tag, Ref<Health> health) {
    return BindInstance(tag, health);
}

void LifeGaugeManager::UnbindLifeGauge(LifeGaugeUI::Tag tag, Ref<Health> health) { UnbindInstance(tag, health); }

void LifeGaugeManager::OnEvent(LifeGaugeInitializeEventMessage message) {
    ForEachBound(message.tag, message.health,
                 [&](LifeGaugeUI& gauge) { gauge.Initialize(message.currentValue, message.maxValue); });
}

void LifeGaugeManager::OnEvent(LifeGaugeCurrentLifeChangedEventMessage message) {
    ForEachBound(message.tag, message.health, [&](LifeGaugeUI& gauge) { gauge.SetCurrentLife(message.newValue); });
}

void LifeGaugeManager::OnEvent(LifeGaugeMaxLifeChangedEventMessage message) {
    ForEachBound(message.tag, message.health, [&](LifeGaugeUI& gauge) { gauge.SetMaxLife(message.newValue); });
}

void LifeGaugeManager::ForEachBound(LifeGaugeUI::Tag tag, Ref<Health> health, FunctionRef<void(LifeGaugeUI&)> visit) {
    // Holding the shared list keeps it valid even if a gauge unregisters meanwhile.
    const auto cachedGaugages = tagToInstances.TryGetValue(tag);
    // The size is read again on each pass, since a visit may shorten the list. A tag without a
    // list visits nothing.
    for (std::size_t i = 0; cachedGaugages && i < cachedGaugages->size(); ++i) {
        LifeGaugeUI* gauge = (*cachedGaugages)[i];
        if (gauge && gauge->targetHealth == health) visit(*gauge);
    }
}

ENGINE_TYPE(LifeGaugeController, Component) { type.FIELD(lifeGaugeTag).FIELD(health); }

void LifeGaugeController::Bind() {
    LifeGaugeManager::Instance()->BindLifeGauge(lifeGaugeTag, health);
    OnHealthInitialize();
}

void LifeGaugeController::Unbind() { LifeGaugeManager::Instance()->UnbindLifeGauge(lifeGaugeTag, health); }

void LifeGaugeController::OnHealthChanged() {
    LifeGaugeCurrentLifeChangedEventMessage::Trigger(lifeGaugeTag, health, health->CurrentHealth);
}

// Sends both values and forces a redraw, unlike `OnHealthChanged`, which sends the current life
// alone.
void LifeGaugeController::OnHealthInitialize() {
    LifeGaugeInitializeEventMessage::Trigger(lifeGaugeTag, health, health->CurrentHealth, health->MaximumHealth);
}

}  // namespace kelbot
