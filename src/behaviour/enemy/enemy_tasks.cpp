/*
 * Lets a behaviour graph give orders to an enemy. The tasks for parts, jumps and jellyfish phases
 * forward their setting to the agent in OnStart, with one setting standing for one call. They then
 * end in the same call, except for the jump task, which can stay active and poll its animation in
 * OnUpdate.
 */
#include "behaviour/enemy/enemy_tasks.hpp"

#include "util/enums/enum_util.hpp"

namespace kelbot::tasks {

ENGINE_ENUM(CharacterBreakablePartsControllerAction::Event, BreakParts);

ENGINE_TYPE(CharacterBreakablePartsControllerAction, ActionTask) {
    type.Annotate(EditorNames{TaskCategoryNames::Kelbot_Character_Enemy, "(敵キャラ)パーツ分解イベント"}).FIELD(event);
}

// End follows the test rather than depending on it, so the task finishes whatever the event is.
void CharacterBreakablePartsControllerAction::OnStart() {
    if (event == Event::BreakParts) agent->BreakParts();
    End();
}

ENGINE_ENUM(CharacterEnemyPhasedJumpTask::Command, TriggerJumpPrepare, TriggerJumpIn);
ENGINE_ENUM_TEXTS(CharacterEnemyPhasedJumpTask::Command, EnumNameAttribute::kind,
                  {TriggerJumpPrepare, "ジャンプ準備動作(JumpPre)"}, {TriggerJumpIn, "ジャンプ開始(JumpIn)"});

ENGINE_TYPE(CharacterEnemyPhasedJumpTask, ActionTask) {
    type.Annotate(EditorNames{TaskCategoryNames::Kelbot_Character_Enemy, "段階式ジャンプ"})
        .FIELD(command)
        .FIELD(waitForAnimation);
}

// Triggers the phase before deciding whether to wait. With waitForAnimation off, the task ends
// here while the animation may still be playing. Otherwise OnUpdate is left to end it.
void CharacterEnemyPhasedJumpTask::OnStart() {
    if (command == Command::TriggerJumpPrepare) agent->TriggerJumpPrepare();
    if (command == Command::TriggerJumpIn) agent->TriggerJumpIn();
    if (!waitForAnimation) End();
}

void CharacterEnemyPhasedJumpTask::OnUpdate() {
    // Asks about the phase that OnStart triggered, so preparing waits on IsPlayingJumpPrepare and
    // not on IsPlayingJumpIn. The agent must already report the animation as playing at the first
    // update, or the wait ends there.
    const bool playing =
        command == Command::TriggerJumpPrepare ? agent->IsPlayingJumpPrepare() : agent->IsPlayingJumpIn();
    if (!playing) End();
}

std::string CharacterEnemyPhasedJumpTask::InfoText() { return "段階式ジャンプ:" + EnumName(command); }

ENGINE_ENUM(SoredekurageEvent::EventType, OnStartGround, OnStartFly, EscapeToSky, StayInSky, ReturnToFlat);

ENGINE_TYPE(SoredekurageEvent, ActionTask) {
    type.Annotate(EditorNames{TaskCategoryNames::Kelbot_Character_Enemy_Specialized}).FIELD(eventType);
}

// Ends straight after the call, so the task does not last as long as the phase it announces. A new
// EventType needs its own case, or the task would end without telling the agent anything.
void SoredekurageEvent::OnStart() {
    switch (eventType) {
        case EventType::OnStartGround: agent->OnStartGround(); break;
        case EventType::OnStartFly: agent->OnStartFly(); break;
        case EventType::EscapeToSky: agent->OnEscapeToSky(); break;
        case EventType::StayInSky: agent->OnStayInSky(); break;
        case EventType::ReturnToFlat: agent->OnReturnToFlat(); break;
    }
    End();
}

std::string SoredekurageEvent::InfoText() { return "Soradekurage Event:" + EnumName(eventType); }

ENGINE_ENUM(GetEnemySettings::EnemyType, None, Bane, Zude, Soradekurage);

ENGINE_TYPE(GetEnemySettings, ActionTask) {
    type.Annotate(EditorNames{TaskCategoryNames::Kelbot_Character_Enemy}).FIELD(enemyType);
}

void GetEnemySettings::OnStart() { End(); }

std::string GetEnemySettings::InfoText() { return "Get Enemy Settings (Type:" + EnumName(enemyType) + ")"; }

}  // namespace kelbot::tasks
