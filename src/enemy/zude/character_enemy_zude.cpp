/*
 * Carries out what a behaviour graph commands an enemy to do, and feeds that graph with settings
 * and sightings. Initialization writes the settings to the blackboard; after that, the early fixed
 * step closes a finished turn, looks for the hero and publishes the result, in that order.
 * Commands flow the other way, into the movement, the facing model and the animator. The
 * animator's late pass then reads the speed type and the movement back to set its parameters. The
 * side it faces is held by both the model and the animation, so a turn has to go through both.
 */
#include "enemy/zude/character_enemy_zude.hpp"

#include "behaviour/support/blackboard_util.hpp"
#include "character/actor/character_physics_2d.hpp"
#include "character/animation/character_model_facing.hpp"
#include "character/controller/vantor_controller_physics_2d.hpp"
#include "character/movement/character_physics_2d_horizontal_movement.hpp"
#include "character/sensors/physics_2d_sensor_base.hpp"
#include "enemy/base/enemy_sounds.hpp"
#include "util/errors/exeption_helper.hpp"

namespace kelbot {

ENGINE_ENUM(ZudeSpeedType, ScoutMode, AttackMode);

ENGINE_TYPE(CharacterEnemyZude, CharacterEnemy) {
    type.FIELD(sensorArray).FIELD(settings).FIELD(horizontalMovement).FIELD(blackboard);
    type.FIELD(playerSensorRaycastStartPoint).FIELD(animatorZude).FIELD(_speedType);
    DescribeSighting(type);
    DescribeDamageFlash(type);
}

void CharacterEnemyZude::Initialization() {
    CharacterEnemy::Initialization();
    // Until the hero is first seen, the last known place is where the enemy itself started.
    positionLastPlayerFound = GetTransform().Position();
    settings->SyncBlackboardSettings(*blackboard);
    InitializeDamageFlash(*this, *_health);
}

void CharacterEnemyZude::EarlyFixedProcessAbility() {
    HandleCommandTurn();
    // Looking comes before publishing, so that a sighting made in this step can reach the graph in
    // the same step. With sensor 0 off only the search stops; publishing goes on.
    if (IsActiveCommandableSensor(0)) LookForHero(playerSensorRaycastStartPoint->Position());
    PublishSighting(GraphBlackboard(), FirstWrite::AtOnce);
}

void CharacterEnemyZude::OnHit() { PlayHitSoundIfAlive(*_health); }

void CharacterEnemyZude::OnDeath() {
    PlayEnemySound(SoundIndex::SE_ENEMY_DEATH);
    // Snaps to the side the graph wanted, so that a death in mid-turn does not leave a half-turned
    // picture. It has to come before the animator is disabled. Without a graph blackboard the
    // picture stays as it is.
    if (Blackboard* variables = GraphBlackboard()) ShowFace(variables->GetValue<Face>("WantToFace"));
    animatorZude->DisableAnimator();
    CharacterEnemy::OnDeath();
}

bool CharacterEnemyZude::IsActiveCommandableSensor(int sensorId) {
    // A list without that sensor, or with an empty place, looks out for nobody.
    if (!sensorArray.CanCommand(sensorId)) return false;
    const Ref<Physics2DSensorBase> sensor = sensorArray.GetSensor(sensorId);
    return sensor && sensor->Enabled();
}

// Checks nothing itself, unlike IsActiveCommandableSensor: the number must be one that
// CanCommandSensorActive accepts, with a sensor in its place.
void CharacterEnemyZude::ExecuteCommandSensorActive(int sensorId, bool active) {
    sensorArray.GetSensor(sensorId)->SetEnabled(active);
}

void CharacterEnemyZude::ExecuteCommandHorizontalMovement(float input) { horizontalMovement->SetHorizontalMove(input); }

// Keeps the mode as well as the speed, because the animator tells a dash from a walk by the mode.
// With the default settings, ScoutMode gives a speed of 2 and AttackMode 5.
void CharacterEnemyZude::ExecuteCommandChangeMoveHorizontalSpeedType(SpeedType speedType) {
    _speedType = speedType;
    float speed = 0;
    switch (speedType) {
        case SpeedType::ScoutMode: speed = settings->walkSpeed; break;
        case SpeedType::AttackMode: speed = settings->dashSpeed; break;
        default: ExeptionHelper::InvalidSwitch("speedType", speedType);
    }
    horizontalMovement->SetMovementSpeed(speed);
    horizontalMovement->WalkSpeed = speed;
}

TurningState CharacterEnemyZude::GetCommandTurningState() { return _controller->modelFacing->GetTurningState(); }

// Only begins the turn; HandleCommandTurn ends it in a later step, once the animator no longer
// reports turning. An immediate turn begins the same way and then jumps to the final pose.
void CharacterEnemyZude::ExecuteCommandTurn(Face faceTo, bool immediate) {
    _controller->modelFacing->OnBeginTurning(faceTo);
    animatorZude->PlayTurn(faceTo);
    animatorZude->UpdateAnimator();
    if (immediate) ShowFace(faceTo);
}

void CharacterEnemyZude::HandleCommandTurn() {
    CharacterModelFacing& facing = *_controller->modelFacing;
    // Also runs in steps where no turn is under way, so OnEndTurning is called again and again
    // with the side already wanted.
    if (!animatorZude->IsTurning()) facing.OnEndTurning(facing.wantToFace);
}

void CharacterEnemyZude::ShowFace(Face face) {
    animatorZude->PlayTurnImmediate(face);
    animatorZude->UpdateAnimator();
}

void CharacterEnemyZudeSettings::Bindings::Describe(Type<Bindings>& type) {
    type.FIELD(health).FIELD(character).FIELD(horizontalMove).FIELD(modelFacing).FIELD(blackboard);
}

ENGINE_TYPE(CharacterEnemyZudeSettings, Component) {
    type.FIELD(initialFace).FIELD(health).FIELD(walkSpeed).FIELD(dashSpeed).FIELD(dashWarmupTime);
    type.FIELD(dashOverRunTime).FIELD(dashCooldownTime).FIELD(stalkingTimeout).FIELD(bindings);
}

// The strings must match the graph's variable names, or the setting does not arrive. Calling this
// again, as SyncEnemyZudeSettings does, also puts WantToFace back to the initial face, and OnDeath
// reads that variable.
void CharacterEnemyZudeSettings::SyncBlackboardSettings(Blackboard& blackboard) const {
    using BlackboardUtil::SetIfVariableExists;
    SetIfVariableExists(blackboard, "WalkSpeed", walkSpeed);
    SetIfVariableExists(blackboard, "DashSpeed", dashSpeed);
    SetIfVariableExists(blackboard, "DashOverRunTime", dashOverRunTime);
    SetIfVariableExists(blackboard, "DashWarmupTime", dashWarmupTime);
    SetIfVariableExists(blackboard, "DashCooldownTime", dashCooldownTime);
    SetIfVariableExists(blackboard, "StalkingTimeout", stalkingTimeout);
    SetIfVariableExists(blackboard, "WantToFace", initialFace);
}

ENGINE_TYPE(CharacterAnimatorEnemyZude, WalkingEnemyAnimator) {
    type.FIELD(zude).OPERATION(PlayTurnImmediate).OPERATION(PlayMoveHorizontal);
}

void CharacterAnimatorEnemyZude::LateProcessAbility() {
    const CharacterPhysics2DHorizontalMovement& movement = *zude->horizontalMovement;
    SetMovementParameters(movement.GetHorizontalMove(), *zude->vantorControllerPhysics2D());
    // AttackMode alone is not enough: while the movement force is 0, as when it stands still
    // between dashes, the attack parameter stays false.
    SetParameterIsAttack(zude->GetSpeedType() == ZudeSpeedType::AttackMode && movement.HorizontalMovementForce() != 0);
}

void CharacterAnimatorEnemyZude::PlayMoveHorizontal(float moveX) {
    SetParameterMoveX(moveX);
    animator->Play(StateHash::MOVE_RIGHT);
}

}  // namespace kelbot
