#pragma once

#include "core/events/qf_event_manager.hpp"
#include "player/dust/dust_messages.hpp"

namespace engine {
class Animator;
class Label;
}  // namespace engine

namespace kelbot {

class CharacterDodaz;

/// The count of swept dust. It pops, counts up in large type, and settles.
class UI_DustCore : public Component, public QFEventListener<DustEvent> {
public:
    enum class COUNT_TYPE { NONE, COUNT_TYPE_DUST };
    /// `STATE_WAIT` is counting and `STATE_OUT` is holding the new number.
    enum class ANIMATION_STATE { STATE_NONE, STATE_IN, STATE_WAIT, STATE_OUT, STATE_LOOP };

    static constexpr float WAIT_TIME = 0.5f;
    static constexpr float BIG_FONT_SCALE = 1.5f;

    static void Describe(Type<UI_DustCore>& type);

    void Setup();
    /// The event at the end of the clip "dustcore_in".
    void EndAnimation();

    Ref<Label> m_ScoreText;
    Ref<Animator> m_Animator;
    COUNT_TYPE m_countType = COUNT_TYPE::NONE;
    Ref<CharacterDodaz> dodaz;

private:
    void OnEnable() override;
    void OnDisable() override { QFEventManager::RemoveListener<DustEvent>(this); }
    void OnFrame() override;
    void OnQFEvent(DustEvent event) override;

    void Count();
    void Hold();
    void Draw();

    ANIMATION_STATE m_state = ANIMATION_STATE::STATE_NONE;
    int m_targetScore = 0;
    int m_nowScore = 0;
    int m_beforeTarget = 0;
    float m_waitTime = 0;
    float m_fontNormalSize = 50;
    float m_fontBigSize = 75;
};

}  // namespace kelbot
