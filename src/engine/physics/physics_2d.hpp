#pragma once

#include <span>

#include "engine/physics/collider_2d.hpp"
#include "engine/physics/contacts.hpp"
#include "engine/physics/rigidbody_2d.hpp"

/// The simulation as a whole: its settings and its queries.
///
/// A query needs no step to have run, finds triggers too, and does not mind the layer matrix. It gives one result for
/// each collider, nearest first. The forms that take a buffer write as many as fit and return that number.
namespace engine::Physics2D {

Vector2 Gravity();
void SetGravity(Vector2 gravity);
/// What the layer matrix says.
bool LayersMeet(int a, int b);

/// See `Collider2D::SetIgnored`.
inline void IgnoreCollision(Collider2D& a, Collider2D& b, bool ignore = true) { a.SetIgnored(b, ignore); }
inline bool GetIgnoreCollision(const Collider2D& a, const Collider2D& b) { return a.Ignores(b); }

/// While this is off, a write to a transform reaches bodies and colliders only at `SyncTransforms` or the next step.
/// Those that were enabled since it went off still follow at once, so that what is spawned can be placed and asked.
bool AutoSyncTransforms();
void SetAutoSyncTransforms(bool automatic);
void SyncTransforms();

RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = Math::Infinity,
                     LayerMask layers = LayerMask::Everything);
int Raycast(Vector2 origin, Vector2 direction, std::span<RaycastHit2D> results, float distance = Math::Infinity,
            LayerMask layers = LayerMask::Everything, float minDepth = -Math::Infinity,
            float maxDepth = Math::Infinity);

RaycastHit2D Linecast(Vector2 start, Vector2 end, LayerMask layers = LayerMask::Everything);
int Linecast(Vector2 start, Vector2 end, std::span<RaycastHit2D> results, LayerMask layers = LayerMask::Everything);

int BoxCast(Vector2 origin, Vector2 size, float angle, Vector2 direction, std::span<RaycastHit2D> results,
            float distance = Math::Infinity, LayerMask layers = LayerMask::Everything, float minDepth = -Math::Infinity,
            float maxDepth = Math::Infinity);

int OverlapBox(Vector2 center, Vector2 size, float angle, std::span<Ref<Collider2D>> results,
               LayerMask layers = LayerMask::Everything, float minDepth = -Math::Infinity,
               float maxDepth = Math::Infinity);

Ref<Collider2D> OverlapPoint(Vector2 point, LayerMask layers = LayerMask::Everything);

}  // namespace engine::Physics2D
