#pragma once

#include "behaviour/support/task_prelude.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"

namespace kelbot::tasks {

class Rigidbody2DAddForce : public ActionOn<Rigidbody2D> {
public:
    static void Describe(Type<Rigidbody2DAddForce>& type);

    Parameter<Vector2> force;
    Parameter<ForceMode2D> forceMode2D;

private:
    void OnStart() override;
};

class Rigidbody2DSetVelocity : public ActionOn<Rigidbody2D> {
public:
    static void Describe(Type<Rigidbody2DSetVelocity>& type);

    Parameter<Vector2> velocity;

private:
    void OnStart() override;
};

/// Stores what touches the agent. The array is its own, so entries past the count are left from earlier runs.
class CheckColliding2DContacts : public ActionOn<Collider2D> {
public:
    using Colliders = std::shared_ptr<std::vector<Ref<Collider2D>>>;

    static void Describe(Type<CheckColliding2DContacts>& type);

    BlackboardOnly<int> saveAsContactsCount;
    BlackboardOnly<Colliders> saveAsContacts;
    ContactFilter2D filter;

private:
    void OnStart() override;
    Colliders cachedColliders = std::make_shared<Colliders::element_type>();
};

/// Logs the fixed clock at every tick, and never ends.
class DebugLogFixedUpdate : public ActionTask {
public:
    static void Describe(Type<DebugLogFixedUpdate>& type);

private:
    void OnStart() override;
    void OnUpdate() override;
};

}  // namespace kelbot::tasks
