/*
 * Declares the three boss life events and the widget that listens to them. The static calls on the
 * widget only broadcast an event, so whoever runs the boss needs no reference to it. A fight sends
 * start first, then life changes, then end.
 */
#pragma once

#include "core/events/qf_event_manager.hpp"

namespace kelbot {

// Life is in points, as in BossLifeEvent; the widget converts it to hearts.
struct BossLifeStartEvent {
    static void Trigger(float life) { QFEventManager::TriggerEvent(BossLifeStartEvent{life}); }

    float Life = 0;
};

struct BossLifeEvent {
    static void Trigger(float life) { QFEventManager::TriggerEvent(BossLifeEvent{life}); }

    float Life = 0;
};

struct BossLifeEndEvent {
    static void Trigger() { QFEventManager::TriggerEvent(BossLifeEndEvent{}); }
};

/// The boss's life as a row of hearts, one for every ten points.
class UI_BossLife : public Component,
                    public QFEventListener<BossLifeStartEvent>,
                    public QFEventListener<BossLifeEvent>,
                    public QFEventListener<BossLifeEndEvent> {
public:
    static void Describe(Type<UI_BossLife>& type);

    static UI_BossLife* GetInstance();
    static void StartBoss(float life) { BossLifeStartEvent::Trigger(life); }
    static void SetBossLife(float life) { BossLifeEvent::Trigger(life); }
    static void EndBoss() { BossLifeEndEvent::Trigger(); }

    /// One heart. Its first child is the filling.
    Ref<SceneObject> m_LifeBase;
    Ref<SceneObject> m_LifeParent;
    // In order of creation. The heart at index i stays filled while life is at least 10 * (i + 1),
    // so index 2 needs 30.
    std::vector<Ref<SceneObject>> m_HeartList;
    Ref<SceneObject> m_bossIcon;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnQFEvent(BossLifeStartEvent event) override;
    void OnQFEvent(BossLifeEvent event) override;
    void OnQFEvent(BossLifeEndEvent event) override;

    // Spread over time, so m_HeartList is shorter than count until the routine ends.
    Routine AddHearts(int count);

    static inline RunState<Ref<UI_BossLife>> m_Instance;
};

}  // namespace kelbot
