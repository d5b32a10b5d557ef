#pragma once

#include <vector>

#include "engine/physics/internal/reporter.hpp"
#include "engine/physics/internal/world.hpp"

namespace engine {
class HingeJoint2D;
class TilemapCollider2D;
}  // namespace engine

namespace engine::physics {

/// The physics of a run: keeps the world and the scene's transforms in step with each other.
class Simulation {
public:
    static Simulation& Get() { return RunState<Simulation>::Get(); }
    Simulation();

    /// Does the work that bodies and colliders have put off. Whoever asks the world anything calls this first.
    void Refresh();
    /// The same, including the writes to transforms that were held back.
    void Sync();
    bool AutoSync() const { return autoSync; }
    void SetAutoSync(bool automatic);
    std::uint32_t SyncCount() const { return syncCount; }
    /// Whether something that entered the simulation at that count follows its transform at once.
    bool SyncsAtOnce(std::uint32_t enteredAt) const { return autoSync || enteredAt == syncCount; }
    /// Which of a body's two poses about the steps is the one before the last step.
    unsigned StepSide() const { return stepSide; }

    void Queue(Rigidbody2D& body);
    void Queue(Collider2D& collider);
    void Defer(Collider2D& collider);

    /// Puts a running body where it belongs in the lists.
    void List(Rigidbody2D& body);
    void Unlist(Rigidbody2D& body);

    void ShowTruePoses();
    void Step();
    void ShowPosesBetweenSteps();

    World world;
    Reporter reporter;
    std::vector<HingeJoint2D*> hinges;
    std::vector<TilemapCollider2D*> tilemaps;

private:
    /// Visits the bodies in order, asking ahead for what a visit that shows a pose reads: the component, the object
    /// and, for a visit that reads the solver, the solver's body.
    template <bool readsSolver, class F>
    static void ForEachBody(const std::vector<Rigidbody2D*>& list, F visit);

    /// In both, a body comes after the bodies above it.
    std::vector<Rigidbody2D*> bodies;
    std::vector<Rigidbody2D*> interpolated;

    std::vector<Ref<Rigidbody2D>> queuedBodies;
    std::vector<Ref<Rigidbody2D>> deferredBodies;
    std::vector<Ref<Collider2D>> queuedColliders;
    std::vector<Ref<Collider2D>> deferredColliders;
    bool autoSync = true;
    std::uint32_t syncCount = 1;
    unsigned stepSide = 0;
};

}  // namespace engine::physics
