#pragma once

#include "character/actor/character_states.hpp"
#include "core/contracts/face.hpp"

namespace engine {
class Animator;
class SpriteRenderer;
}  // namespace engine

namespace kelbot {

class CharacterAbility;
class DamageOnTouch;
class Health;
class InputManager;
class KelbotCameraController;
class VantorController;

/// An actor. It faces a way, dies and respawns; everything else it does is one of the abilities on its object.
class Character : public Component {
public:
    enum class CharacterTypes { Player, AI };
    enum class SpawnFacingDirections { Default, Left, Right };

    static void Describe(Type<Character>& type);
    /// Negative when `left` runs first.
    static int ExecutionOrderComparison(const CharacterAbility& left, const CharacterAbility& right);

    bool IsPlayer() const { return CharacterType == CharacterTypes::Player; }
    bool IsFacingRight() const { return isFacingRight; }
    void SetIsFacingRight(bool value) { isFacingRight = value; }

    virtual void Initialization();
    void SortAbilities();

    /// Links a player character to the last input manager of the scene that has its id.
    virtual void SetInputManager();
    virtual void SetInputManager(InputManager* inputManager);
    virtual void UpdateInputManagersInAbilities();
    virtual void ResetInput();
    virtual void SetPlayerID(const std::string& newPlayerID);

    /// Stops the body once; its gravity goes on acting.
    virtual void Freeze();
    virtual void UnFreeze();
    virtual void RecalculateRays();
    virtual void Disable();
    virtual void RespawnAt(const Transform& spawnPoint, kelbot::Face facingDirection);
    /// Changes the flag only: `CharacterModelFacing` turns the model.
    virtual void Flip(bool IgnoreFlipOnDirectionChange = false);
    virtual void ForceSpawnDirection();
    virtual void Face(kelbot::Face facingDirection);
    virtual void Reset();

    virtual void OnRevive();
    /// True when the level manager took the death over, so that the health must not kill.
    virtual bool OnPreDeath();
    virtual void OnDeath();
    /// True when the object must stay for a revive.
    virtual bool OnPostDeath();

    CharacterTypes CharacterType = CharacterTypes::AI;
    std::string PlayerID;
    std::shared_ptr<CharacterStates> CharacterState;
    kelbot::Face InitialFacingDirection = kelbot::Face::Right;
    SpawnFacingDirections DirectionOnSpawn = SpawnFacingDirections::Default;
    bool SendStateChangeEvents = false;
    CharacterStateMachine<MovementStates> MovementState;
    CharacterStateMachine<CharacterConditions> ConditionState;
    Ref<KelbotCameraController> SceneCamera;
    Ref<InputManager> LinkedInputManager;
    Ref<Animator> _animator;
    std::vector<std::string> _animatorParameters;

protected:
    void OnCreate() override { Initialization(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override { EveryFrame(); }

    virtual void EveryFrame() {}
    virtual void EarlyProcessAbilities();
    virtual void ProcessAbilities();
    virtual void LateProcessAbilities();
    /// Calls `pass` on each ability that is enabled and initialised when its turn comes.
    void RunPass(void (CharacterAbility::*pass)());

    Ref<VantorController> _controller;
    Ref<SpriteRenderer> _spriteRenderer;
    std::vector<Ref<CharacterAbility>> _characterAbilities;
    float _originalGravity = 0;
    Ref<Health> _health;
    bool _spawnDirectionForced = false;
    Ref<DamageOnTouch> _damageOnTouch;

private:
    MovementStates CurrentMovement() const { return MovementState.CurrentState(); }
    CharacterConditions CurrentCondition() const { return ConditionState.CurrentState(); }

    bool isFacingRight = true;
};

using CharacterTypes = Character::CharacterTypes;
using SpawnFacingDirections = Character::SpawnFacingDirections;

}  // namespace kelbot
