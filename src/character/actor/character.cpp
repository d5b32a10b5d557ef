/*
 * Runs an actor's life cycle and drives the abilities on its object. `Initialization` gathers and
 * sorts the abilities, links the input and finds the components that later calls use. The three
 * ability passes go through `RunPass`, which reads the sorted list that abilities can have
 * re-sorted. Death runs through `OnPreDeath`, `OnDeath` and `OnPostDeath`, and `OnRevive` undoes
 * part of it. The facing flag, the two state machines and the input link are the state shared with
 * the abilities.
 */
#include "character/actor/character.hpp"

#include "character/actor/character_ability.hpp"
#include "character/actor/character_dead_event_message.hpp"
#include "character/actor/character_physics_2d.hpp"
#include "character/controller/vantor_controller.hpp"
#include "character/health/damage_on_touch.hpp"
#include "character/health/health.hpp"
#include "character/input/input_manager.hpp"
#include "character/level/level_manager.hpp"
#include "engine/animation/animator.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "stage/camera/kelbot_camera_controller.hpp"

namespace kelbot {

ENGINE_ENUM(CharacterStates::MovementStates, Null, Idle, Walking, Falling, Running, Jumping, DoubleJumping, WallJumping,
            Flying, HitTheGround);
ENGINE_ENUM(CharacterStates::CharacterConditions, Normal, ControlledMovement, Frozen, Paused, Dead);
ENGINE_ENUM(Character::CharacterTypes, Player, AI);
ENGINE_ENUM(Character::SpawnFacingDirections, Default, Left, Right);

ENGINE_TYPE(Character, Component) {
    type.FIELD(CharacterType).FIELD(PlayerID).FIELD(InitialFacingDirection).FIELD(DirectionOnSpawn);
    type.FIELD(SendStateChangeEvents).FIELD(_animator).READABLE(IsFacingRight);
    // Exposes the current state of each machine, through a getter, rather than the machine itself.
    type.Readable("MovementState", &Character::CurrentMovement)
        .Readable("ConditionState", &Character::CurrentCondition);
    type.OPERATION(Freeze).OPERATION(UnFreeze).OPERATION(Flip).OPERATION(Face).OPERATION(Disable);
}

int Character::ExecutionOrderComparison(const CharacterAbility& left, const CharacterAbility& right) {
    // Subtracting two comparisons gives 1, 0 or -1 and can't overflow, as subtracting the orders
    // could. Orders 2 and 5 give 0 - 1 = -1, so the first one runs earlier.
    return (left.ExecutionOrder() > right.ExecutionOrder()) - (left.ExecutionOrder() < right.ExecutionOrder());
}

void Character::Initialization() {
    MovementState.Initialize(GetObject(), SendStateChangeEvents);
    ConditionState.Initialize(GetObject(), SendStateChangeEvents);
    // The prefix `kelbot::` is needed because inside the class `Face` means the method. Any value
    // other than `Left` counts as right.
    isFacingRight = InitialFacingDirection != kelbot::Face::Left;
    GetComponents<CharacterAbility>(_characterAbilities);
    SortAbilities();
    // Needs the list filled above, since it hands the link on to the abilities. They read
    // `LinkedInputManager` again in their own `Initialization`.
    SetInputManager();

    const Camera* mainCamera = Camera::Main();
    if (!mainCamera) return;
    SceneCamera = mainCamera->GetComponent<KelbotCameraController>();

    // Abilities copy this pointer when they initialise, so replacing the object later would leave
    // them holding the old one.
    CharacterState = std::make_shared<CharacterStates>();
    _spriteRenderer = GetComponent<SpriteRenderer>();
    _controller = GetComponent<VantorController>();
    _health = GetComponent<Health>();
    _damageOnTouch = GetComponent<DamageOnTouch>();
    if (_controller) _originalGravity = _controller->Parameters().Gravity;
    // Comes after `isFacingRight` is set, because `Face` compares with it to decide whether to
    // flip.
    ForceSpawnDirection();
}

void Character::SortAbilities() {
    // Empty references must go first, as the comparison dereferences both sides. The sort is
    // stable, so abilities of equal order keep their present sequence.
    std::erase(_characterAbilities, nullptr);
    std::ranges::stable_sort(_characterAbilities, [](const auto& left, const auto& right) {
        return ExecutionOrderComparison(*left, *right) < 0;
    });
}

// An AI loses its link. A player with an id is linked afresh, and ends up with none if no manager
// matches. A player with an empty id keeps the manager it has, for instance one given through the
// other overload.
void Character::SetInputManager() {
    if (!IsPlayer()) {
        LinkedInputManager = nullptr;
    } else if (!PlayerID.empty()) {
        LinkedInputManager = nullptr;
        for (InputManager* manager : FindComponents<InputManager>()) {
            if (manager->PlayerID == PlayerID) LinkedInputManager = manager;
        }
    }
    UpdateInputManagersInAbilities();
}

void Character::SetInputManager(InputManager* inputManager) {
    LinkedInputManager = inputManager;
    UpdateInputManagersInAbilities();
}

void Character::UpdateInputManagersInAbilities() {
    for (CharacterAbility* ability : _characterAbilities) {
        if (ability) ability->SetInputManager(LinkedInputManager);
    }
}

void Character::ResetInput() {
    for (CharacterAbility* ability : _characterAbilities) {
        if (ability) ability->ResetInput();
    }
}

void Character::SetPlayerID(const std::string& newPlayerID) {
    PlayerID = newPlayerID;
    // Writing `PlayerID` alone changes no link; this looks the manager up again and passes it to
    // the abilities.
    SetInputManager();
}

void Character::EarlyProcessAbilities() { RunPass(&CharacterAbility::EarlyProcessAbility); }
void Character::ProcessAbilities() { RunPass(&CharacterAbility::ProcessAbility); }
void Character::LateProcessAbilities() { RunPass(&CharacterAbility::LateProcessAbility); }

void Character::RunPass(void (CharacterAbility::*pass)()) {
    // By index: an ability may change its order, and so sort the list, from inside a pass.
    for (std::size_t i = 0; i < _characterAbilities.size(); ++i) {
        CharacterAbility* ability = _characterAbilities[i];
        // Tested at each ability's turn, so one that an earlier ability disables in this pass is
        // skipped. An ability that hasn't started yet is passed over until its `Initialization`
        // has run.
        if (ability && ability->Enabled() && ability->AbilityInitialized()) (ability->*pass)();
    }
}

void Character::Freeze() {
    _controller->GravityActive(false);
    _controller->SetVelocity(Vector2::Zero);
    ConditionState.ChangeState(CharacterConditions::Frozen);
}

void Character::UnFreeze() {
    _controller->GravityActive(true);
    // The condition before the freeze isn't remembered; the character goes to `Normal` whatever it
    // was.
    ConditionState.ChangeState(CharacterConditions::Normal);
}

void Character::RecalculateRays() { _controller->SetRaysParameters(); }

// Switches off this component and the controller; the object itself is not deactivated here.
void Character::Disable() {
    SetEnabled(false);
    _controller->SetEnabled(false);
}

void Character::RespawnAt(const Transform& spawnPoint, kelbot::Face facingDirection) {
    if (!GetObject().ActiveInHierarchy()) return;
    Face(facingDirection);
    // Lifts the `Dead` condition that `OnPostDeath` set.
    ConditionState.ChangeState(CharacterConditions::Normal);
    _controller->CollisionsOn();
    GetTransform().SetPosition(spawnPoint.Position());
    if (_health) {
        _health->ResetHealthToMaxHealth();
        _health->Revive();
    }
}

// The argument is ignored here, but the parameter stays for overrides.
void Character::Flip(bool) { isFacingRight = !isFacingRight; }

void Character::ForceSpawnDirection() {
    // Acts once per life: the flag set here blocks further calls until `Reset`, which
    // `OnPostDeath` runs, so the next `OnRevive` can apply the direction again.
    if (DirectionOnSpawn == SpawnFacingDirections::Default || _spawnDirectionForced) return;
    _spawnDirectionForced = true;
    Face(DirectionOnSpawn == SpawnFacingDirections::Left ? kelbot::Face::Left : kelbot::Face::Right);
}

void Character::Face(kelbot::Face facingDirection) {
    // Flips only when the opposite way is asked for, so repeating a call changes nothing: facing
    // right, `Left` flips once and a second `Left` does nothing. Going through `Flip` lets an
    // override of it take part.
    if (facingDirection == (isFacingRight ? kelbot::Face::Left : kelbot::Face::Right)) Flip(true);
}

void Character::Reset() {
    _spawnDirectionForced = false;
    for (std::size_t i = 0; i < _characterAbilities.size(); ++i) {
        CharacterAbility* ability = _characterAbilities[i];
        // Unlike `RunPass`, this doesn't ask whether the ability is initialised, so an override of
        // `Reset` can't assume that its references are set.
        if (ability && ability->Enabled()) ability->Reset();
    }
}

void Character::OnRevive() {
    ForceSpawnDirection();
    // Undoes the switch-off in `OnDeath`.
    if (_damageOnTouch) _damageOnTouch->SetEnabled(true);
}

bool Character::OnPreDeath() {
    if (!IsPlayer()) return false;
    LevelManager::Instance()->KillPlayer(*this);
    return true;
}

void Character::OnDeath() {
    if (_damageOnTouch) _damageOnTouch->SetEnabled(false);
}

bool Character::OnPostDeath() {
    // Set before `Reset`, so that abilities already see `Dead` while they reset.
    ConditionState.ChangeState(CharacterConditions::Dead);
    Reset();
    // The cast gives null for a character of another kind, which then sends no message.
    if (auto* physical = dynamic_cast<CharacterPhysics2D*>(this)) CharacterDeadEventMessage::Trigger(physical);
    return IsPlayer();
}

// Each `Add` here has its `Remove` in `OnDisable`; a new listener needs both.
void Character::OnEnable() {
    if (!_health) return;
    _health->OnRevive.Add(this, &Character::OnRevive);
    _health->OnDeath.Add(this, &Character::OnDeath);
}

void Character::OnDisable() {
    if (!_health) return;
    _health->OnRevive.Remove(this, &Character::OnRevive);
    _health->OnDeath.Remove(this, &Character::OnDeath);
}

}  // namespace kelbot
