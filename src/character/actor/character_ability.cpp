/*
 * Provides the common base of the abilities: links to the character, input reading, sounds and the
 * health's events. `Initialization` runs at start and copies the character's references, so the
 * character must have set itself up by then. After that the character's passes call in, and the
 * early one reads the input before `HandleInput`. The state machines are pointed to, not copied,
 * so a change made by one ability is seen by the others.
 */
#include "character/actor/character_ability.hpp"

#include "character/actor/character.hpp"
#include "character/controller/vantor_controller_physics_2d.hpp"
#include "character/health/health.hpp"
#include "character/input/input_manager.hpp"
#include "core/framework/framework_helpers.hpp"
#include "core/sound/sound_manager.hpp"
#include "engine/animation/animator.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace kelbot {

ENGINE_TYPE(CharacterAbility, Component) {
    type.FIELD(_executionOrder).FIELD(AbilityStartSfx).FIELD(AbilityInProgressSfx).FIELD(AbilityStopSfx);
    type.FIELD(AbilityPermitted).OPERATION(PermitAbility);
}

void CharacterAbility::SetExecutionOrder(int order) {
    if (order == _executionOrder) return;
    _executionOrder = order;
    // Before `Initialization` there is no character to tell, so the order is only stored.
    if (_character) _character->SortAbilities();
}

void CharacterAbility::Initialization() {
    _character = &RequireComponent<Character>();
    _controller = GetComponent<VantorControllerPhysics2D>();
    _spriteRenderer = GetComponent<SpriteRenderer>();
    _health = GetComponent<Health>();
    BindAnimator();
    _sceneCamera = _character->SceneCamera;
    _inputManager = _character->LinkedInputManager;
    _state = _character->CharacterState;
    _movement = &_character->MovementState;
    _condition = &_character->ConditionState;
    // Stays last: this flag lets `RunPass` call the ability, which may then rely on the references
    // above.
    _abilityInitialized = true;
}

void CharacterAbility::SetInputManager(InputManager* inputManager) { _inputManager = inputManager; }

void CharacterAbility::BindAnimator() {
    // The animator is the one the character holds, so `_character` must be set first.
    _animator = _character->_animator;
    if (_animator) InitializeAnimatorParameters();
}

void CharacterAbility::RegisterAnimatorParameter(const std::string& name, AnimatorParameterType parameterType) {
    // A name is recorded only if the animator has a parameter of that name and type. The list
    // belongs to the character and is shared by its abilities.
    if (!_animator || !ExtensionMethods::HasParameterOfType(*_animator, name, parameterType)) return;
    // A revive initialises some abilities again.
    std::vector<std::string>& known = _character->_animatorParameters;
    if (std::ranges::find(known, name) == known.end()) known.push_back(name);
}

void CharacterAbility::InternalHandleInput() {
    // Without a manager both axes keep their last values and `HandleInput` isn't called;
    // `ResetInput` is what zeroes them.
    if (!_inputManager) return;
    _verticalInput = _inputManager->PrimaryMovement().y;
    _horizontalInput = _inputManager->PrimaryMovement().x;
    HandleInput();
}

void CharacterAbility::ResetInput() {
    _horizontalInput = 0;
    _verticalInput = 0;
}

void CharacterAbility::PlayOnce(const Asset<AudioClip>& clip) const {
    if (clip) SoundManager::Instance()->PlaySound(clip, GetTransform().Position());
}

void CharacterAbility::PlayAbilityStartSfx() { PlayOnce(AbilityStartSfx); }
void CharacterAbility::PlayAbilityStopSfx() { PlayOnce(AbilityStopSfx); }

void CharacterAbility::PlayAbilityUsedSfx() {
    // The kept source marks a loop that is already playing, so calling this every frame starts
    // just one.
    if (!AbilityInProgressSfx || _abilityInProgressSfx) return;
    _abilityInProgressSfx = SoundManager::Instance()->PlaySound(AbilityInProgressSfx, GetTransform().Position(), true);
}

void CharacterAbility::StopAbilityUsedSfx() {
    if (!AbilityInProgressSfx) return;
    SoundManager::Instance()->StopLoopingSound(_abilityInProgressSfx);
    // Clearing the source lets `PlayAbilityUsedSfx` start the loop again.
    _abilityInProgressSfx = nullptr;
}

void CharacterAbility::OnEnable() {
    // Looks the health up here as well, since the ability may be enabled before `Initialization`
    // has run.
    if (!_health) _health = GetComponent<Health>();
    if (!_health) return;
    // These handlers are virtual, so the pointers reach a derived ability's overrides without
    // registering them separately.
    _health->OnRevive.Add(this, &CharacterAbility::OnRespawn);
    _health->OnDeath.Add(this, &CharacterAbility::OnDeath);
    _health->OnHit.Add(this, &CharacterAbility::OnHit);
}

void CharacterAbility::OnDisable() {
    if (!_health) return;
    _health->OnRevive.Remove(this, &CharacterAbility::OnRespawn);
    _health->OnDeath.Remove(this, &CharacterAbility::OnDeath);
    _health->OnHit.Remove(this, &CharacterAbility::OnHit);
}

}  // namespace kelbot
