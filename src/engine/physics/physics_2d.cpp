/*
 * Turns the public queries and settings into calls on the run's Simulation. A query makes a solver
 * shape and pose from its arguments, goes through CurrentWorld so that queued work is done first,
 * and copies out the hits that the filter admits. Raycasts, linecasts and point tests all end in
 * the same Cast, with a circle of radius 0 as the mover.
 */
#include "engine/physics/physics_2d.hpp"

#include "engine/physics/internal/convert.hpp"
#include "engine/physics/internal/simulation.hpp"

namespace engine::Physics2D {

using namespace physics;

namespace {

World& CurrentWorld() {
    Simulation& simulation = Simulation::Get();
    // Refresh and not Sync: writes to transforms that are held back while automatic sync is off
    // stay unseen by queries.
    simulation.Refresh();
    return simulation.world;
}

b2Transform PoseOf(Vector2 position, float degrees) {
    return {ToSolver(position), b2Rot(IsSane(degrees) ? degrees * Math::Deg2Rad : 0)};
}

Convex BoxOf(Vector2 size) {
    // NaN becomes 0, a negative length loses its sign and an infinite one is cut to kWorldExtent,
    // so (-2, NaN) gives sides of 2 and 0.
    const auto side = [](float length) { return std::isnan(length) ? 0 : std::min(std::abs(length), kWorldExtent); };
    return Mapped(Convex::Box({0, 0}, {side(size.x), side(size.y)}), Affine());
}

int Cast(const Placed& mover, Vector2 direction, float distance, const ContactFilter2D& filter,
         std::span<RaycastHit2D> results) {
    size_t count = 0;
    for (const auto& [shape, hit] : CurrentWorld().Cast(mover, ToSolver(direction), distance, filter.layerMask.bits)) {
        // Hits come nearest first, so a full buffer holds the nearest admitted ones.
        if (count == results.size()) break;
        if (!filter.Admits(shape->collider)) continue;
        results[count++] = {&shape->collider, FromSolver(hit.point), FromSolver(hit.normal), hit.distance};
    }
    return static_cast<int>(count);
}

}  // namespace

Vector2 Gravity() { return FromSolver(Simulation::Get().world.Solver().GetGravity()); }

void SetGravity(Vector2 gravity) {
    if (!IsSane(ToSolver(gravity))) return;
    b2World& solver = Simulation::Get().world.Solver();
    solver.SetGravity(ToSolver(gravity));
    // A sleeping body would not feel the new gravity until something woke it.
    for (b2Body* body = solver.GetBodyList(); body; body = body->GetNext()) body->SetAwake(true);
}

// The masks keep both numbers within the 32 layers: 32 reads as layer 0 and -1 as layer 31.
bool LayersMeet(int a, int b) { return Simulation::Get().world.LayersMeet(a & 31, b & 31); }

bool AutoSyncTransforms() { return Simulation::Get().AutoSync(); }
void SetAutoSyncTransforms(bool automatic) { Simulation::Get().SetAutoSync(automatic); }
void SyncTransforms() { Simulation::Get().Sync(); }

RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance, LayerMask layers) {
    RaycastHit2D hit;
    Raycast(origin, direction, {&hit, 1}, distance, layers);
    return hit;
}

int Raycast(Vector2 origin, Vector2 direction, std::span<RaycastHit2D> results, float distance, LayerMask layers,
            float minDepth, float maxDepth) {
    const Convex point = Convex::Circle({0, 0}, 0);
    return Cast({point, PoseOf(origin, 0)}, direction, distance,
                {.layerMask = layers, .minDepth = minDepth, .maxDepth = maxDepth}, results);
}

RaycastHit2D Linecast(Vector2 start, Vector2 end, LayerMask layers) {
    // World::Cast normalizes the direction, so the length has to be passed apart. Equal ends give
    // a test at that one point.
    return Raycast(start, end - start, Vector2::Distance(start, end), layers);
}

int Linecast(Vector2 start, Vector2 end, std::span<RaycastHit2D> results, LayerMask layers) {
    return Raycast(start, end - start, results, Vector2::Distance(start, end), layers);
}

int BoxCast(Vector2 origin, Vector2 size, float angle, Vector2 direction, std::span<RaycastHit2D> results,
            float distance, LayerMask layers, float minDepth, float maxDepth) {
    const Convex box = BoxOf(size);
    return Cast({box, PoseOf(origin, angle)}, direction, distance,
                {.layerMask = layers, .minDepth = minDepth, .maxDepth = maxDepth}, results);
}

int OverlapBox(Vector2 center, Vector2 size, float angle, std::span<Ref<Collider2D>> results, LayerMask layers,
               float minDepth, float maxDepth) {
    const Convex box = BoxOf(size);
    return Store(CurrentWorld().Overlapping({box, PoseOf(center, angle)}, layers.bits),
                 {.minDepth = minDepth, .maxDepth = maxDepth}, results);
}

Ref<Collider2D> OverlapPoint(Vector2 point, LayerMask layers) {
    // A cast of no length finds what covers the point. Among hits at equal distance the shape with
    // the lowest serial comes first.
    return Raycast(point, Vector2::Zero, 0, layers).collider;
}

}  // namespace engine::Physics2D
