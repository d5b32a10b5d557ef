/*
 * Graph actions that steer the robot or store facts about it. Most finish within OnStart; the warp
 * can instead stay running until the flight is over, which its OnUpdate watches for. The agent is
 * the robot itself, except for the animator lookup, which starts from the physics body and finds
 * the robot from there.
 */
#include "behaviour/player/robot_tasks.hpp"

#include "player/robot/character_kelbot_morph_ball.hpp"

namespace kelbot::tasks {

ENGINE_ENUM(GetSelfAnimafor::Type, Undefined, PlayerKelbot);

ENGINE_TYPE(GetSelfAnimafor, ActionTask) {
    type.Annotate(EditorNames{TaskCategoryNames::Kelbot_World, "Get Self Animator", "自分自身のアニメーターを取得"});
    type.FIELD(type).FIELD(saveAs);
}

void GetSelfAnimafor::OnStart() {
    if (type != Type::PlayerKelbot) return;
    saveAs.SetValue(agent->RequireComponent<CharacterKelbot>().animator);
    End();
}

std::string GetSelfAnimafor::InfoText() { return saveAs.Text() + " = GetSelfAnimator();"; }

ENGINE_TYPE(HukidasiAction, ActionTask) {
    type.Annotate(EditorNames{TaskCategoryNames::Kelbot_Character_PlayerKelbot, "吹き出し",
                              "指定した吹き出しを表示/非表示します"});
    type.FIELD(_frame).FIELD(_icon).FIELD(m_isClose).FIELD(m_isAutoClose).FIELD(m_waitForSeconds);
}

void HukidasiAction::OnStart() {
    // Ends first, so that the early returns below, for a missing agent or balloon, still leave the
    // task finished. The rest runs within the same call.
    End();
    if (!agent) return Log::Error(OwnerObject().Name() + "の吹き出し処理を行えませんでした");
    const Ref<Hukidasi> balloon = agent->Hukidasi();
    if (!balloon || !balloon->IsActiveAndEnabled()) return;

    // Comes before Open, so that the balloon already has its direction for the character's present
    // position when it appears.
    balloon->UpdateDirection(CachedInterfaceUtil::GetCachedWorldPosition(*agent->characterPhysics2D));
    m_isClose ? balloon->Close() : balloon->Open(_frame.Value(), _icon.Value(), m_waitForSeconds, m_isAutoClose);
}

std::string HukidasiAction::InfoText() {
    if (m_isClose) return "吹き出し:閉じる";
    return "吹き出し:" + Hukidasi::FrameName(_frame.Value()) + "の" + Hukidasi::IconName(_icon.Value()) + "を表示";
}

ENGINE_TYPE(ChangeKelbotHorizontalMovementSpeedType, ActionTask) {
    type.Annotate(EditorNames{TaskCategoryNames::Kelbot_Character_PlayerKelbot, "Kelbotの移動速度タイプ切り替え"});
    type.FIELD(moveSpeedType);
}

void ChangeKelbotHorizontalMovementSpeedType::OnStart() {
    agent->ChangeHorizontalMoveSpeed(moveSpeedType);
    End();
}

std::string ChangeKelbotHorizontalMovementSpeedType::InfoText() {
    return "Kelbot:" + AgentText() + "の移動速度タイプ切り替え:" + EnumName(moveSpeedType);
}

ENGINE_TYPE(MorphWarpBallToDodaz, ActionTask) {
    type.Annotate(EditorNames{TaskCategoryNames::Kelbot_Character_PlayerKelbot});
    type.FIELD(runningWhileWarp);
}

// A flight already under way is joined, not started again. Without runningWhileWarp the task ends
// at once and the robot flies on by itself; with it the task is left running for OnUpdate to end.
void MorphWarpBallToDodaz::OnStart() {
    if (!agent->morphBall->IsStateWarpToHuman()) agent->morphBall->StartMorphWarpBall();
    if (!runningWhileWarp) End();
}

// Ends on the first update that finds the robot out of the warp state. StartMorphWarpBall must
// therefore have entered that state by then, or the task ends before the flight.
void MorphWarpBallToDodaz::OnUpdate() {
    if (!agent->morphBall->IsStateWarpToHuman()) End();
}

ENGINE_ENUM(GetCharacterKelbotInfo::InfoType, None, SelfReference, Owner, CenterOfMorphBallWorldPosition,
            OwnerWorldPosition, WarpToTargetWorldPosition);

ENGINE_TYPE(GetCharacterKelbotInfo, ActionTask) {
    type.Annotate(EditorNames{TaskCategoryNames::Kelbot_Character_PlayerKelbot});
    type.FIELD(infoType).FIELD(saveAsCharacterKelbot).FIELD(saveAsCharacterDodaz).FIELD(saveAsVector3);
}

void GetCharacterKelbotInfo::OnStart() {
    switch (infoType) {
        // None shares the case of SelfReference, so an untouched infoType stores the robot itself.
        // In GetCharacterDodazInfo, by contrast, None stores nothing.
        case InfoType::None:
        case InfoType::SelfReference: saveAsCharacterKelbot.SetValue(agent); break;
        case InfoType::Owner: saveAsCharacterDodaz.SetValue(agent->GetOwner()); break;
        case InfoType::CenterOfMorphBallWorldPosition:
            saveAsVector3.SetValue(agent->GetCenerOfMorphBallWorldPosition());
            break;
        case InfoType::OwnerWorldPosition: saveAsVector3.SetValue(agent->GetOwnerWorldPosition()); break;
        case InfoType::WarpToTargetWorldPosition: saveAsVector3.SetValue(agent->GetWarpToTargetWorldPosition()); break;
    }
    End();
}

}  // namespace kelbot::tasks
