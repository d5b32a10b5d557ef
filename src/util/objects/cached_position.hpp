#pragma once

#include "util/prelude.hpp"

namespace engine {
class Rigidbody2D;
}

namespace kelbot {

/// Something that can say where it is without a lookup.
class ICachedPosition {
public:
    virtual ~ICachedPosition() = default;
};

class ICachedTransform : public virtual ICachedPosition {
public:
    virtual Ref<Transform> cachedTransform() const = 0;
};

class ICachedRigidbody2D : public virtual ICachedPosition {
public:
    virtual Ref<Rigidbody2D> cachedRigidbody2D() const = 0;
};

namespace CachedInterfaceUtil {

Vector3 GetCachedWorldPosition(const ICachedTransform& cache);
/// The body's position, which between two steps may differ from its transform's.
Vector3 GetCachedWorldPosition(const ICachedRigidbody2D& cache);
/// Prefers the transform. False, with a position of zero, when `cache` is null or neither kind.
bool TryGetCachedWorldPosition(const ICachedPosition* cache, Vector3& position);

}  // namespace CachedInterfaceUtil
}  // namespace kelbot
