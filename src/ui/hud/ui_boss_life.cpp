/*
 * Turns boss life events into a row of hearts. The start event launches a routine that adds the
 * hearts one by one, life events empty them from the right end of the list, and the end event
 * hides the widget. It listens only while enabled.
 */
#include "ui/hud/ui_boss_life.hpp"

namespace kelbot {
namespace {

constexpr float secondsPerHeart = 0.1f;

// Rounds down to whole tens and never goes below zero: 57 gives 5 hearts, 9 gives none.
int HeartsFor(float life) { return std::max(Math::ToInt(life) / 10, 0); }

}  // namespace

ENGINE_TYPE(UI_BossLife, Component) { type.FIELD(m_LifeBase).FIELD(m_LifeParent).FIELD(m_HeartList).FIELD(m_bossIcon); }

UI_BossLife* UI_BossLife::GetInstance() {
    if (!*m_Instance) *m_Instance = FindComponent<UI_BossLife>();
    return *m_Instance;
}

void UI_BossLife::OnEnable() {
    QFEventManager::AddListener<BossLifeStartEvent>(this);
    QFEventManager::AddListener<BossLifeEvent>(this);
    QFEventManager::AddListener<BossLifeEndEvent>(this);
}

void UI_BossLife::OnDisable() {
    QFEventManager::RemoveListener<BossLifeStartEvent>(this);
    QFEventManager::RemoveListener<BossLifeEvent>(this);
    QFEventManager::RemoveListener<BossLifeEndEvent>(this);
}

void UI_BossLife::OnQFEvent(BossLifeStartEvent event) {
    Start(AddHearts(HeartsFor(event.Life)));
    if (m_bossIcon) m_bossIcon->SetActive(true);
}

void UI_BossLife::OnQFEvent(BossLifeEvent event) {
    // Starts at the first heart that is no longer covered. With five hearts and 35 life, those at
    // 3 and 4 lose their filling but keep their place in the row.
    for (int i = HeartsFor(event.Life); i < std::ssize(m_HeartList); ++i) m_HeartList[i]->Child(0).SetActive(false);
}

void UI_BossLife::OnQFEvent(BossLifeEndEvent) {
    if (m_bossIcon) m_bossIcon->SetActive(false);
    GetObject().SetActive(false);
}

Routine UI_BossLife::AddHearts(int count) {
    for (int i = 0; i < count; ++i) {
        co_await Seconds(secondsPerHeart);
        SceneObject& heart = Instantiate(*m_LifeBase, m_LifeParent);
        heart.SetActive(true);
        m_HeartList.push_back(&heart);
    }
}

}  // namespace kelbot
