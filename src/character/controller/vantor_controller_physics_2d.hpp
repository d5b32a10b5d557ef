#pragma once

#include "character/controller/vantor_controller.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "util/objects/cached_position.hpp"

namespace kelbot {

class CharacterModelFacing;
class Physics2DSensorBase;

/// Moves a character through its rigid body, and reads its ground and wall sensors into `State` every fixed step.
/// Angles are in degrees. A `step` is the most that a value may change; it never passes its target.
class VantorControllerPhysics2D : public VantorController, public ICachedRigidbody2D {
public:
    static void Describe(Type<VantorControllerPhysics2D>& type);

    void Initialization() override;
    Ref<Rigidbody2D> cachedRigidbody2D() const override { return _cachedRigidbody2D; }

    float GravityScale() const { return _cachedRigidbody2D->GravityScale(); }
    void SetGravityScale(float scale) { _cachedRigidbody2D->SetGravityScale(scale); }
    RigidbodyType2D BodyType() const { return _cachedRigidbody2D->BodyType(); }
    void SetBodyType(RigidbodyType2D bodyType) { _cachedRigidbody2D->SetBodyType(bodyType); }

    Vector2 GetVelocity() const { return _cachedRigidbody2D->Velocity(); }
    void SetVelocity(Vector2 velocity) override { _cachedRigidbody2D->SetVelocity(velocity); }
    void SetHorizontalVelocity(float x) override { SetVelocity({x, GetVelocity().y}); }
    void SetVerticalVelocity(float y) override { SetVelocity({GetVelocity().x, y}); }
    void AddVelocity(Vector2 velocity) override { SetVelocity(GetVelocity() + velocity); }
    void AddHorizontalVelocity(float x) override { AddVelocity({x, 0}); }
    void AddVerticalVelocity(float y) override { AddVelocity({0, y}); }
    void AddVelocityTargetTo(Vector2 target, float step);
    void AddHorizontalVelocityTargetTo(float x, float step);
    void AddVerticalVelocityTargetTo(float y, float step);

    // Along the body's own axes.
    Vector2 GetRelaciveVelocity() const { return GetVelocity().Rotated(-GetRotation()); }
    void SetRelativeVelocity(Vector2 velocity) { SetVelocity(velocity.Rotated(GetRotation())); }
    void AddRelacitveVelocity(Vector2 velocity) { AddVelocity(velocity.Rotated(GetRotation())); }
    void AddRelacitveVelocityTargetTo(Vector2 target, float step);

    void AddAngulerVelocity(float angularVelocity);
    void AddAngulerVelocityTargetTo(float target, float step);

    void WarpPosition(Vector2 position) { _cachedRigidbody2D->SetPosition(position); }
    void MovePosition(Vector2 position) { _cachedRigidbody2D->MovePosition(position); }
    float GetRotation() const { return _cachedRigidbody2D->Rotation(); }
    void MoveRotation(float angle) { _cachedRigidbody2D->MoveRotation(angle); }
    void MoveRotationTargetTo(float angle, float step);
    Vector2 GetWorldCenterOfMass() const { return _cachedRigidbody2D->WorldCenterOfMass(); }

    /// Gives the count; `colliders` grows when it is too short.
    int GetAttachedCollidersSafe(std::vector<Ref<Collider2D>>& colliders) const;
    /// A view of a buffer that all controllers share: good until the next call on any of them.
    std::span<const Ref<Collider2D>> GetColliders() const;

    Ref<Physics2DSensorBase> groundedSensor;
    Ref<Physics2DSensorBase> rightWallSensor;
    Ref<Physics2DSensorBase> leftWallSensor;
    Ref<CharacterModelFacing> modelFacing;

protected:
    void OnFixedStep() override { EveryFrame(); }

    virtual void EveryFrame();
    virtual void FrameInitialization() { State.Reset(); }
    virtual void SetStates();
    virtual void FrameExit() { State.WasTouchingTheCeilingLastFrame = State.IsCollidingAbove; }

    Ref<Rigidbody2D> _cachedRigidbody2D;
};

}  // namespace kelbot
