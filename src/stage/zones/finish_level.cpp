/*
 * Two trigger relays drive the goal: the sensor area decides which character is watched, and the
 * clear area ends the stage. While a character is watched, each frame moves the eye's look-at
 * target to him. Arrival stores the time and the score before it raises "Goal", and `bGoal` keeps
 * that from happening twice.
 */
#include "stage/zones/finish_level.hpp"

#include "character/actor/character_physics_2d.hpp"
#include "character/actor/character_utility.hpp"
#include "character/animation/animator_helpers.hpp"
#include "character/filters/filters.hpp"
#include "character/physics/rigidbody_2d_message_relay.hpp"
#include "core/contracts/kelbot_game_event.hpp"
#include "core/run/temp_data.hpp"
#include "engine/animation/animator.hpp"
#include "player/dust/character_dodaz_sweeping.hpp"
#include "player/hero/character_dodaz.hpp"
#include "ui/hud/game_main_ui.hpp"

namespace kelbot {
namespace {

// Folds the filter's answer and its out parameter into one pointer, which is null when the
// collider does not pass.
CharacterPhysics2D* PlayerBehind(const Collider2D& collider) {
    CharacterPhysics2D* character = nullptr;
    return FilterTrigger2D::TryGetPlayerCharacter(&collider, character) ? character : nullptr;
}

}  // namespace

ENGINE_TYPE(FinishLevel, Component) {
    type.FIELD(animator).FIELD(animatorEyeController).FIELD(stageClearArea).FIELD(playerSensorArea).READABLE(bGoal);
}

void FinishLevel::OnEnable() {
    using Rigidbody2DMessageRelayUtil::BindOnTriggers;
    // A null takes the place of an event that is not handled. `OnDisable` unbinds with the same
    // arguments, so the two lists must be changed together.
    BindOnTriggers(*stageClearArea, this, &FinishLevel::OnClearAreaEnter, nullptr, nullptr);
    BindOnTriggers(*playerSensorArea, this, &FinishLevel::OnSensorEnter, nullptr, &FinishLevel::OnSensorExit);
    if (!animator) animator = GetComponent<Animator>();
}

void FinishLevel::OnDisable() {
    using Rigidbody2DMessageRelayUtil::UnbindOnTriggers;
    UnbindOnTriggers(*stageClearArea, this, &FinishLevel::OnClearAreaEnter, nullptr, nullptr);
    UnbindOnTriggers(*playerSensorArea, this, &FinishLevel::OnSensorEnter, nullptr, &FinishLevel::OnSensorExit);
}

void FinishLevel::OnFrame() {
    // With nobody watched, the target stays where it was last put.
    if (playerCharacter) animatorEyeController->lookAt->SetPosition(playerCharacter->GetTransform().Position());
}

void FinishLevel::OnClearAreaEnter(Collider2D& other) {
    if (PlayerBehind(other)) PlayLevelCompleteAnimation();
}

void FinishLevel::OnSensorEnter(Collider2D& other) {
    if (CharacterPhysics2D* character = PlayerBehind(other)) Watch(character);
}

void FinishLevel::OnSensorExit(Collider2D& other) {
    if (PlayerBehind(other)) Watch(nullptr);
}

// A null character ends the watching and sets "Idle" again.
void FinishLevel::Watch(CharacterPhysics2D* character) {
    playerCharacter = character;
    animator->SetBool("Idle", !character);
}

void FinishLevel::PlayLevelCompleteAnimation() {
    if (bGoal) return;
    const Ref<GameMainUI> display = GameMainUI::GetInstance();
    // After time is up the display would ignore "Goal", and a latched goal would be dead after the revive.
    if (display->timeCounter <= 0) return;

    const Ref<CharacterDodaz> hero = CharacterUtility::FindDodaz();
    // Both results go in before the event, so that whatever reacts to "Goal" can already read
    // them.
    TempData::Instance()->SetTime(display->GetPlayTime());
    TempData::Instance()->SetScore(hero->RequireComponent<CharacterDodazSweeping>().dustTotalStockCount);
    KelbotGameEvent::Trigger("Goal");
    Log::Message("Goal event call");
    bGoal = true;
}

}  // namespace kelbot
