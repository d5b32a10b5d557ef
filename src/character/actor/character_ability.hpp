#pragma once

#include "character/actor/character_states.hpp"
#include "core/contracts/object_base.hpp"
#include "engine/animation/animator_name.hpp"

namespace engine {
class Animator;
class AudioClip;
class AudioSource;
class SpriteRenderer;
}  // namespace engine

namespace kelbot {

class Character;
class Health;
class InputManager;
class KelbotCameraController;
class VantorControllerPhysics2D;

/// One behaviour of the character on the same object, which calls its passes once it has started.
class CharacterAbility : public Component, public ObjectBase {
public:
    static void Describe(Type<CharacterAbility>& type);

    int ExecutionOrder() const { return _executionOrder; }
    void SetExecutionOrder(int order);
    bool AbilityInitialized() const { return _abilityInitialized; }

    virtual std::string HelpBoxText() const { return {}; }
    virtual void Initialization();
    virtual void SetInputManager(InputManager* inputManager);
    virtual void ResetInput();

    /// An override that wants `HandleInput` calls this one.
    virtual void EarlyProcessAbility() { InternalHandleInput(); }
    virtual void ProcessAbility() {}
    virtual void LateProcessAbility() {}
    virtual void EarlyFixedProcessAbility() {}
    virtual void FixedProcessAbility() {}
    virtual void LateFixedProcessAbility() {}
    /// No pass calls this.
    virtual void UpdateAnimator() {}

    virtual void PermitAbility(bool abilityPermitted) { AbilityPermitted = abilityPermitted; }
    virtual void Flip() {}
    /// Called when the character has died.
    virtual void Reset() {}

    virtual void PlayAbilityStartSfx();
    virtual void PlayAbilityUsedSfx();
    virtual void StopAbilityUsedSfx();
    virtual void PlayAbilityStopSfx();

    void OnPause() override {}
    void OnUnPause() override {}

    Asset<AudioClip> AbilityStartSfx;
    Asset<AudioClip> AbilityInProgressSfx;
    Asset<AudioClip> AbilityStopSfx;
    /// The passes run either way: each ability tests this where it acts.
    bool AbilityPermitted = true;

protected:
    void OnStart() override { Initialization(); }
    void OnEnable() override;
    void OnDisable() override;

    virtual void BindAnimator();
    virtual void InitializeAnimatorParameters() {}
    virtual void RegisterAnimatorParameter(const std::string& name, AnimatorParameterType parameterType);
    virtual void InternalHandleInput();
    virtual void HandleInput() {}

    // The health's events, heard while the ability is enabled.
    virtual void OnRespawn() {}
    virtual void OnDeath() { StopAbilityUsedSfx(); }
    virtual void OnHit() {}

    /// Does nothing without a clip.
    void PlayOnce(const Asset<AudioClip>& clip) const;

    int _executionOrder = 0;
    Ref<Character> _character;
    Ref<Health> _health;
    Ref<VantorControllerPhysics2D> _controller;
    Ref<InputManager> _inputManager;
    Ref<KelbotCameraController> _sceneCamera;
    Ref<Animator> _animator;
    std::shared_ptr<CharacterStates> _state;
    Ref<SpriteRenderer> _spriteRenderer;
    Ref<CharacterStateMachine<MovementStates>> _movement;
    Ref<CharacterStateMachine<CharacterConditions>> _condition;
    Ref<AudioSource> _abilityInProgressSfx;
    bool _abilityInitialized = false;
    float _verticalInput = 0;
    float _horizontalInput = 0;
};

}  // namespace kelbot
