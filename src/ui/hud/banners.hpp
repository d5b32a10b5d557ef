#pragma once

#include "core/contracts/tutorial_event_message.hpp"
#include "core/words/word_tag.hpp"

namespace engine {
class Animator;
class Label;
}  // namespace engine

namespace kelbot {

/// The "Start" and "Goal" banners.
class StartGoal : public Component {
public:
    enum class State { Idle, Start, Goal };

    static void Describe(Type<StartGoal>& type);

    void StartUI();
    void GoalUI();
    bool IsIdle() const { return m_state == State::Idle; }
    bool IsGoal() const { return m_state == State::Goal; }

    // Events of the animations.
    void EndAnimation();
    void StartSE();

    Ref<Animator> m_StartFinish;

private:
    State m_state = State::Idle;
};

/// A hint that plays on its tutorial event or, if it has none, as soon as it starts.
class TutorialHint : public Component, public IEventMessageSubscriber<TutorialEventMessage> {
public:
    static void Describe(Type<TutorialHint>& type);

    TutorialEventID eventId = TutorialEventID::Undefined;
    /// One word for each label.
    std::vector<WordTag::Tag> m_wordTagList;
    std::vector<Ref<Label>> m_textList;

private:
    void OnEnable() override { EventMessageManager::StartSubscribe(this); }
    void OnDisable() override { EventMessageManager::EndSubscribe(this); }
    void OnStart() override;
    void OnEvent(TutorialEventMessage message) override;

    Ref<Animator> m_animator;
};

}  // namespace kelbot
