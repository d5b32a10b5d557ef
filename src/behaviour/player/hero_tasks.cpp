/*
 * Graph actions that copy facts about the hero into blackboard variables, or push a value into his
 * pick-up point controller. Each does its whole job in OnStart and ends there, so none stays
 * running across updates. Most act on an agent; the lookup of the sole hero needs none and asks
 * the character class itself. The one failing exit is that of the shot direction, which a graph
 * can branch on.
 */
#include "behaviour/player/hero_tasks.hpp"

#include "player/guns/character_dodaz_gun2.hpp"

namespace kelbot::tasks {

ENGINE_ENUM(GetCharacterDodazInfo::InfoType, None, LastBacklogWorldPosition, LastBacklogJump, LastBacklogTimestamp,
            SelfReference, Kelbot);

ENGINE_TYPE(GetCharacterDodazInfo, ActionTask) {
    type.Annotate(EditorNames{TaskCategoryNames::Kelbot_Character_PlayerHuman});
    type.FIELD(infoType)
        .FIELD(saveAsCharacterDodaz)
        .FIELD(saveAsCharacterKelbot)
        .FIELD(saveAsVector2)
        .FIELD(saveAsBool)
        .FIELD(saveAsFloat);
}

// Writes only the output that fits the chosen fact, so the other variables keep what they held.
// LastBacklogJump, for example, fills saveAsBool and leaves saveAsFloat alone. None writes
// nothing, yet the task ends the same way as after a write.
void GetCharacterDodazInfo::OnStart() {
    switch (infoType) {
        case InfoType::None: break;
        case InfoType::LastBacklogWorldPosition: saveAsVector2.SetValue(agent->GetLastBacklogWorldPosition()); break;
        case InfoType::LastBacklogJump: saveAsBool.SetValue(agent->GetLastBacklogJump()); break;
        case InfoType::LastBacklogTimestamp: saveAsFloat.SetValue(agent->GetLastBacklogTimestamp()); break;
        case InfoType::SelfReference: saveAsCharacterDodaz.SetValue(agent); break;
        case InfoType::Kelbot: saveAsCharacterKelbot.SetValue(agent->kelbot()); break;
    }
    End();
}

ENGINE_TYPE(GetPlayerGunLastShotDirection, ActionTask) {
    type.Annotate(EditorNames{TaskCategoryNames::Kelbot_Character_PlayerHuman,
                              "Get Player Gun Last Shot Direction (プレイヤーの最後の射撃方向)",
                              "プレイヤーの最後の射撃方向を取得します。"});
    type.FIELD(saveAsVector).FIELD(saveAsCase);
}

void GetPlayerGunLastShotDirection::OnStart() {
    if (!agent->gun->HasFixedFireDirection()) return End(false);
    // Read once into a local, so that the vector and the case derived from it describe the same
    // shot.
    const Vector2 direction = agent->gun->GetFixedFireDirection();
    saveAsVector.SetValue(direction);
    saveAsCase.SetValue(Vector2CasesUtil::ToCases(direction));
    End();
}

std::string GetPlayerGunLastShotDirection::InfoText() {
    std::string lines = "プレイヤーの最後の射撃方向を取得。";
    // An output without a variable adds no line, so the text names just what will be stored.
    if (!saveAsVector.IsNone()) lines += "\n" + saveAsVector.Text() + "にVector2を保存。";
    if (!saveAsCase.IsNone()) lines += "\n" + saveAsCase.Text() + "にVector2Caseを保存。";
    return "[ " + lines + " ]";
}

ENGINE_TYPE(GetUniqueCharacter, ActionTask) { type.FIELD(dodaz); }

void GetUniqueCharacter::OnStart() {
    dodaz.SetValue(CharacterDodaz::TryGetInstance());
    End();
}

ENGINE_ENUM(CharacterDodazPickerActionTask::Command, None, OnEnterStateLiftUp, OnExecuteStateLiftUp, OnExitStateLiftUp,
            OnEnterStateLiftLoop, OnExecuteStateLiftLoop, OnExitStateLiftLoop, OnEnterStateLiftDown,
            OnExecuteStateLiftDown, OnExitStateLiftDown, OnEnterStateLiftDrop, OnExecuteStateLiftDrop,
            OnExitStateLiftDrop);

ENGINE_TYPE(CharacterDodazPickerActionTask, ActionTask) {
    type.Annotate(EditorNames{TaskCategoryNames::Kelbot_Character_PlayerHuman, "持ち上げイベント"});
    type.FIELD(command);
}

void CharacterDodazPickerActionTask::OnStart() {
    Log::Warning("NOT USED:", &OwnerObject());
    End();
}

std::string CharacterDodazPickerActionTask::InfoText() { return "PlayerHuman:" + EnumName(command); }

ENGINE_ENUM(CharacterDodazPickupPointControllerActionTask::Command, SetProgressPull, SetProgressPut);
ENGINE_TYPE(CharacterDodazPickupPointControllerActionTask, ActionTask) { type.FIELD(command).FIELD(progress); }

void CharacterDodazPickupPointControllerActionTask::OnStart() {
    // Any command other than SetProgressPull counts as a put, so a command added to the enum would
    // act as one until it is handled here.
    agent->isPull = command == Command::SetProgressPull;
    // Passed on as given: no range is enforced at this point.
    agent->progress = progress.Value();
    End();
}

std::string CharacterDodazPickupPointControllerActionTask::InfoText() {
    return Format("[{0}]{1}.progress = {2}", command, AgentText(), progress.Text());
}

}  // namespace kelbot::tasks
