/*
 * Copies facts about characters into graph variables: the agent itself, a position, a player, a
 * facing or a random point. Each value is taken once when the task starts and is not kept up to
 * date afterwards, so a graph must run the task again to refresh it. Character references come out
 * as CharacterPhysics2D, whatever type the agent or the player list has.
 */
#include "behaviour/character/query_tasks.hpp"

#include "character/level/level_manager.hpp"

namespace kelbot::tasks {

ENGINE_TYPE(GetSelfCharacter, ActionTask) {
    type.Annotate(EditorNames{TaskCategoryNames::Kelbot_World, "Get Self Character", "自分自身のキャラクターを取得"});
    type.FIELD(saveReturnValue);
}

void GetSelfCharacter::OnStart() {
    saveReturnValue.SetValue(agent.As<CharacterPhysics2D>());
    End();
}

std::string GetSelfCharacter::InfoText() { return saveReturnValue.Text() + " = GetSelfCharacter();"; }

ENGINE_TYPE(GetWorldPosition, ActionTask) {
    type.Annotate(EditorNames{
        TaskCategoryNames::Kelbot_Character, "GetWorldPosition",
        "キャラクターのWorld位置をSave Return "
        "Valueに保存します。\nCharacterに指定があればそのキャラクターを、\nなければ自分自身を対象にします。"});
    type.FIELD(saveReturnVaule).FIELD(character);
}

void GetWorldPosition::OnStart() {
    // Checked first, since without a linked variable there is nowhere to put the result.
    if (!saveReturnVaule.IsLinked()) {
        return ReportError("Missing Reference: saveReturnValue | saveReturnValueが設定されていません。");
    }
    // An empty character falls back to the agent; if the target is still missing, the task ends
    // with false and the variable keeps its old value.
    const Ref<CharacterPhysics2D> target = character.IsNull() ? agent : character.Value();
    if (!target) return End(false);
    saveReturnVaule.SetValue(target->GetTransform().Position());
    End();
}

std::string GetWorldPosition::InfoText() {
    return saveReturnVaule.Text() + " = " + (character.IsLinked() ? character.Text() : "<B>Agent</B>") +
           ".transform.position;";
}

ENGINE_ENUM(GetPlayerCharacter::PlayerID, Player1, Player2, Player3, Player4);

ENGINE_TYPE(GetPlayerCharacter, ActionTask) {
    type.Annotate(EditorNames{"★ KELBOT/World/Player/Find Player Character By ID", "Find Player By ID",
                              "プレイヤーキャラクターをIDで検索"});
    type.FIELD(playerID).FIELD(saveReturnValue);
}

void GetPlayerCharacter::OnStart() {
    const std::string wanted = EnumName(playerID);
    const std::vector<Ref<Character>>& players = LevelManager::Instance()->Players();
    // Empty entries are skipped before PlayerID is read. The text must match exactly, and the
    // first match wins.
    const auto found =
        std::ranges::find_if(players, [&](const auto& player) { return player && player->PlayerID == wanted; });
    // No match stores null over any earlier result, and the task still ends through plain End(),
    // so a graph has to test the variable.
    saveReturnValue.SetValue(found == players.end() ? nullptr : found->As<CharacterPhysics2D>());
    End();
}

std::string GetPlayerCharacter::InfoText() {
    return saveReturnValue.Text() + " = FindPlayerChatacterByID(" + EnumName(playerID) + ");";
}

ENGINE_TYPE(GetTarget, ActionTask) {
    type.Annotate(EditorNames{"KELBOT", "★ KELBOT/LEGACY", "ターゲット情報取得"});
    type.FIELD(_targetPosition).FIELD(RandamMinX).FIELD(RandamMaxX);
}

void GetTarget::OnStart() {
    // Only x is random; the default bounds put it between -4 and 4, and y and z are 0.
    _targetPosition.SetValue({Random::Range(RandamMinX, RandamMaxX), 0, 0});
    End();
}

ENGINE_TYPE(GetCharacterFacingState, ActionTask) {
    type.Annotate(EditorNames{TaskCategoryNames::Kelbot_Character_Movement, "キャラクタの向きを取得",
                              "キャラクタの向きを取得します。"});
    type.FIELD(saveAs);
}

void GetCharacterFacingState::OnStart() {
    // Takes wantToFace, the same field MoveDirectionPhysics2D can steer by.
    saveAs.SetValue(agent->wantToFace);
    End();
}

std::string GetCharacterFacingState::InfoText() { return AgentText() + "の向きを" + saveAs.Text() + "に保存"; }

}  // namespace kelbot::tasks
