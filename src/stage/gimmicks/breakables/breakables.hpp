#pragma once

#include "character/death/death_sequence_commands.hpp"

namespace engine {
class Rigidbody2D;
}

namespace kelbot {

class Health;
class LabelComponent;

/// A gimmick that hears the hits and the death of a `Health` while it is enabled.
class HittableGimmick : public Component {
public:
    static void Describe(Type<HittableGimmick>& type);

    Ref<Health> health;

protected:
    void OnEnable() override;
    void OnDisable() override;

    virtual void OnHitDetail(SceneObject* /*instigator*/) {}
    virtual void OnHit() {}
    virtual void OnDeath() {}
};

/// The sounds of a block that is chipped and then broken.
class StageGimmickBlock : public HittableGimmick {
protected:
    void OnHit() override;
    void OnDeath() override;
};

/// A loose block with a speed limit.
class StageGimmickFallable : public HittableGimmick {
public:
    static void Describe(Type<StageGimmickFallable>& type);

    Ref<Rigidbody2D> rigidbody2d;
    float maxVelocity = 0;

private:
    void OnFixedStep() override;
    void OnHit() override;
};

/// Jumps to the next label of its timeline as its health falls. A hit takes one step at most; any others that are due
/// follow as each label ends.
class StepByStepBreakableStageGimmick : public HittableGimmick {
public:
    struct StepInfo {
        static void Describe(Type<StepInfo>& type);

        /// The step is due at this health and below.
        int healthBorder = 0;
        std::string labelName;
    };

    static void Describe(Type<StepByStepBreakableStageGimmick>& type);

    void CheckStep();

    Ref<LabelComponent> labelComponent;
    int currentStep = 0;
    std::vector<StepInfo> steps;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnHit() override { CheckStep(); }
    void OnLabelEnd(const std::string&) { CheckStep(); }
};

/// What becomes of a gimmick that has been broken. A wait of 0 is skipped.
class GimmickOnDeath : public HittableGimmick {
public:
    static void Describe(Type<GimmickOnDeath>& type);

    Routine TaskOnDeath();

    DeathSequenceCommandWait wait;
    DeathSequenceCommandSpawnVFX spawnVFX;
    DeathSequenceCommandWait waitAfterSpawnVFX;
    DeathSequenceCommandSpawnDust spawnDust;
    DeathSequenceCommandWait waitAfterSpawnDust;
    DeathSequenceCommandDestroyObject destroy;

private:
    void OnDeath() override { Start(TaskOnDeath()); }
};

}  // namespace kelbot
