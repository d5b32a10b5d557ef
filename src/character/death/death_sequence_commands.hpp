#pragma once

#include "util/prelude.hpp"

namespace engine {
class Animator;
}  // namespace engine

namespace kelbot {

/// One step of what happens when something dies. Its owner runs the steps in turn, and must outlive their routines.
class DeathSequenceCommand {
public:
    enum class CommandType { Wait, DestroyObject, SpawnDust, PlayAnimator, SpawnVFX };

    static void Describe(Type<DeathSequenceCommand>& type);
    virtual ~DeathSequenceCommand() = default;

    virtual CommandType GetCommandType() const = 0;
    /// One run of the step. Only a wait takes any time.
    virtual Routine Task() = 0;
};

/// Names a step by its place among those of its type.
struct DeathSequenceCommandIndex {
    static void Describe(Type<DeathSequenceCommandIndex>& type);

    DeathSequenceCommand::CommandType commandType = DeathSequenceCommand::CommandType::Wait;
    int index = 0;
};

class DeathSequenceCommandWait : public DeathSequenceCommand {
public:
    static void Describe(Type<DeathSequenceCommandWait>& type);

    CommandType GetCommandType() const override { return CommandType::Wait; }
    Routine Task() override;

    /// Seconds of game time. Even 0 waits for a frame.
    float time = 0;
};

class DeathSequenceCommandDestroyObject : public DeathSequenceCommand {
public:
    static void Describe(Type<DeathSequenceCommandDestroyObject>& type);

    CommandType GetCommandType() const override { return CommandType::DestroyObject; }
    Routine Task() override;

    Ref<SceneObject> target;
};

/// Does nothing: dust comes from a `DustSpawner2OnDeath`.
class DeathSequenceCommandSpawnDust : public DeathSequenceCommand {
public:
    CommandType GetCommandType() const override { return CommandType::SpawnDust; }
    Routine Task() override;
};

class DeathSequenceCommandPlayAnimator : public DeathSequenceCommand {
public:
    static void Describe(Type<DeathSequenceCommandPlayAnimator>& type);

    CommandType GetCommandType() const override { return CommandType::PlayAnimator; }
    Routine Task() override;

    Ref<Animator> animator;
    int layer = 0;
    std::string stateName;
};

class DeathSequenceCommandSpawnVFX : public DeathSequenceCommand {
public:
    enum class ParentUsage {
        /// The effect becomes a child of `parent`, and goes when that does.
        Parent,
        /// It follows `parent` from outside; the pose fields do not apply.
        Constraint,
        /// It is placed by `parent` once.
        Anchor,
    };

    static void Describe(Type<DeathSequenceCommandSpawnVFX>& type);

    CommandType GetCommandType() const override { return CommandType::SpawnVFX; }
    Routine Task() override;

    /// An effect's template, pooled or not. Without one the step does nothing.
    Ref<SceneObject> prefabVFX;
    ParentUsage parentUsage = ParentUsage::Parent;
    Ref<Transform> parent;
    Vector3 localPosition;
    Vector3 localEulerAngles;
    Vector3 localScale = Vector3::One;

private:
    void Place(SceneObject& effect) const;
    void Constrain(SceneObject& effect) const;
};

}  // namespace kelbot
