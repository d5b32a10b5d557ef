/*
 * Looks up the parts of a character once and puts them in blackboard variables, so later tasks can
 * use them without searching again. It has to run before any task that reads those variables.
 */
#include "behaviour/player/character_resolve_references.hpp"

namespace kelbot::tasks {
ENGINE_TYPE(CharacterResolveReferences, ActionTask) {
    type.Annotate(EditorNames{TaskCategoryNames::Kelbot_Character, "(初期化)キャラクタ参照解決",
                              "[プログラマ用]"
                              "キャラクタのコンポーネント参照を解決します。\n\n\nキャラクターごとに必要なコンポーネント"
                              "が違うため、未指定を許容します。"});
    type.FIELD(character).FIELD(controller).FIELD(horizontalMovement).FIELD(jump);
    type.FIELD(modelFacing).FIELD(health).FIELD(breakablePartsController).FIELD(dodaz);
}

void CharacterResolveReferences::OnStart() {
    character.SetValue(agent);
    // Taken from the agent's own field, unlike the components below, so it is only as current as
    // that field is now.
    controller.SetValue(agent->controllerPhysics2d);
    // Each lookup stands alone, so a character without a jump, for example, still gets its health
    // stored.
    horizontalMovement.SetValue(agent->GetComponent<CharacterPhysics2DHorizontalMovement>());
    jump.SetValue(agent->GetComponent<CharacterPhisics2DJump>());
    modelFacing.SetValue(agent->GetComponent<CharacterModelFacing>());
    health.SetValue(agent->GetComponent<Health>());
    breakablePartsController.SetValue(agent->GetComponent<CharacterBreakablePartsController>());
    dodaz.SetValue(agent->GetComponent<CharacterDodaz>());
    End();
}

}  // namespace kelbot::tasks
