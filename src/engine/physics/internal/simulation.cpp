/*
 * Carries poses between the scene and the solver around the fixed steps. Before them, interpolated
 * bodies go back to their true poses; each step then moves the world, shows the result and gathers
 * contacts for the Contacts phase to deliver; after them, bodies are shown part way between two
 * poses. These passes start with Sync, which flushes deferred writes and ends in Refresh, while
 * Refresh alone leaves the deferred lists waiting.
 */
#include "engine/physics/internal/simulation.hpp"

#include <algorithm>

#include "engine/assets/resources.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/physics/hinge_joint_2d.hpp"
#include "engine/physics/internal/body.hpp"
#include "engine/physics/internal/convert.hpp"
#include "engine/physics/physics_settings.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/physics/tilemap_collider_2d.hpp"
#include "engine/scene/prefetch.hpp"
#include "engine/scene/runtime.hpp"

namespace engine::physics {

ENGINE_PHASE(BeforeFixedSteps, ShowTrueBodyPoses) { Simulation::Get().ShowTruePoses(); }
ENGINE_PHASE(Physics, StepPhysics) { Simulation::Get().Step(); }
ENGINE_PHASE(Contacts, DeliverContacts) { Simulation::Get().reporter.Deliver(); }
ENGINE_PHASE(AfterFixedSteps, InterpolateBodies) { Simulation::Get().ShowPosesBetweenSteps(); }

Simulation::Simulation() {
    Asset<PhysicsSettings> settings = Resources::Load<PhysicsSettings>("Settings/Physics");
    if (!settings) settings = MakeAsset<PhysicsSettings>();
    world.Solver().SetGravity(ToSolver(settings->gravity));
    // An empty matrix keeps the world's default, where every layer meets every other. Otherwise
    // only listed pairs meet, and naming a pair from one side is enough, since LetLayersMeet sets
    // both bits.
    if (settings->matrix.empty()) return;

    world.ClearMatrix();
    for (const auto& [name, others] : settings->matrix) {
        for (int other = 0; other < Layers::Count; ++other) {
            if (others.Contains(other)) world.LetLayersMeet(Layers::Index(name), other);
        }
    }
}

void Simulation::Sync() {
    // Raised first, so that what entered at the old count is no longer new: with automatic sync
    // off, a body that entered at 5 is synced at once while the count is 5 and deferred once it is
    // 6.
    ++syncCount;
    for (Rigidbody2D* body : deferredBodies) {
        if (body) body->TakeWrites();
    }
    deferredBodies.clear();
    for (Collider2D* collider : deferredColliders) {
        if (!collider) continue;
        collider->awaitsSync = false;
        collider->Request(Collider2D::NewPlace);
    }
    deferredColliders.clear();
    Refresh();
}

void Simulation::SetAutoSync(bool automatic) {
    // Only a real change syncs. Turning it off raises the count, so bodies that entered earlier
    // are deferred from here on; turning it on flushes what had waited.
    if (std::exchange(autoSync, automatic) != automatic) Sync();
}

void Simulation::Queue(Rigidbody2D& body) {
    (SyncsAtOnce(body.enteredAt) ? queuedBodies : deferredBodies).push_back(&body);
}
void Simulation::Queue(Collider2D& collider) { queuedColliders.push_back(&collider); }
void Simulation::Defer(Collider2D& collider) { deferredColliders.push_back(&collider); }

void Simulation::List(Rigidbody2D& body) {
    // Taking the body out first prevents a second entry and lets one whose nesting has changed
    // find its new place.
    Unlist(body);
    const auto insert = [&](std::vector<Rigidbody2D*>& list) {
        list.insert(std::ranges::upper_bound(list, body.nesting, {}, &Rigidbody2D::nesting), &body);
    };
    insert(bodies);
    if (body.interpolate) insert(interpolated);
    body.listed = true;
}

void Simulation::Unlist(Rigidbody2D& body) {
    if (!std::exchange(body.listed, false)) return;
    std::erase(bodies, &body);
    std::erase(interpolated, &body);
}

template <bool readsSolver, class F>
void Simulation::ForEachBody(const std::vector<Rigidbody2D*>& list, F visit) {
    // Each is asked for once what leads to it has come, and only the lines that a visit reads.
    const std::size_t count = list.size();
    // With K for kPrefetchAhead, a body is asked for 3K places early, its object 2K early and the
    // solver's body K early. The count is fixed at the start, so a visit must not list or unlist
    // bodies.
    for (std::size_t i = 0; i < count; ++i) {
        if (i + 3 * kPrefetchAhead < count) {
            // From the object, which the component keeps near its end, to the marks: two or three lines.
            const char* start = reinterpret_cast<const char*>(list[i + 3 * kPrefetchAhead]);
            Prefetch(start + sizeof(Component) - 2 * sizeof(void*));
            Prefetch(start + sizeof(Component) - 2 * sizeof(void*) + 64);
            Prefetch(&list[i + 3 * kPrefetchAhead]->interpolate);
        }
        if (i + 2 * kPrefetchAhead < count) {
            const Rigidbody2D& ahead = *list[i + 2 * kPrefetchAhead];
            if constexpr (readsSolver) Prefetch(ahead.body.get());
            Transform::AskAheadForShowing(ahead.GetObject());
        }
        if constexpr (readsSolver) {
            if (i + kPrefetchAhead < count) {
                // The position comes first in the solver's body, and its angle just after its centre.
                const b2Body& solver = *list[i + kPrefetchAhead]->body->Solver();
                Prefetch(&solver.GetPosition());
                Prefetch(&solver.GetWorldCenter() + 1);
            }
        }
        visit(*list[i]);
    }
}

void Simulation::ShowTruePoses() {
    Sync();
    ForEachBody<false>(interpolated, [side = stepSide](Rigidbody2D& body) {
        if (body.inBetween) body.ShowTruePose(side);
    });
}

void Simulation::Step() {
    Sync();
    for (HingeJoint2D* hinge : hinges) hinge->Connect();
    // Each body has kept its pose since the last step, through whatever moved it since: the step starts from there.
    const unsigned side = stepSide ^= 1;
    world.Step(Time::FixedDelta());
    ForEachBody<true>(bodies, [side](Rigidbody2D& body) { body.ShowStep(side); });
    world.FindTriggerOverlaps();
    reporter.Gather(world);
}

void Simulation::ShowPosesBetweenSteps() {
    Sync();
    const float fraction = Time::StepFraction();
    ForEachBody<false>(interpolated,
                       [fraction, side = stepSide](Rigidbody2D& body) { body.ShowBetweenSteps(fraction, side); });
}

void Simulation::Refresh() {
    for (TilemapCollider2D* tilemap : tilemaps) tilemap->FollowMap();
    for (Rigidbody2D* body : queuedBodies) {
        if (body) body->TakeWrites();
    }
    queuedBodies.clear();
    // A collider may add its composite to the queue.
    for (size_t i = 0; i < queuedColliders.size(); ++i) {
        // Goes by index because the queue may grow and move its storage during the call. The
        // bodies above are walked by iterator, so TakeWrites must not queue one.
        if (Collider2D* collider = queuedColliders[i]) collider->Refresh();
    }
    queuedColliders.clear();
}

}  // namespace engine::physics
