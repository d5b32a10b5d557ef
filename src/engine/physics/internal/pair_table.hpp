#pragma once

#include <box2d/b2_math.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

#include "engine/base/ref.hpp"
#include "engine/physics/internal/shape.hpp"
#include "engine/scene/prefetch.hpp"

namespace engine::physics {

enum class Touch : uint8_t { None, Solid, Trigger };

/// Where two solids meet. The normal points from the pair's first shape to its second.
struct Manifold {
    std::array<b2Vec2, 2> points;
    std::array<float, 2> separations;
    b2Vec2 normal;
    int count = 0;
};

/// Two shapes that touch, or did until just now. It outlasts whatever the solver does to their fixtures.
///
/// A sweep over the pairs reads only what comes before `next`, which fills the pair's first line of memory; most
/// pairs, grains at rest on each other, are read no further.
struct alignas(64) Pair {
    int SideOf(const Shape& shape) const { return shapes[1] == &shape ? 1 : 0; }
    Shape& Other(const Shape& shape) const { return *shapes[1 - SideOf(shape)]; }
    /// The next in the list of one of its shapes.
    Pair* NextOf(const Shape& shape) const { return next[SideOf(shape)]; }

    std::array<Shape*, 2> shapes{};
    /// For each side, the object of the collider's body that has been told of the pair, where that is not the
    /// collider's own object.
    std::array<Ref<const SceneObject>, 2> toldBody{};
    int solverContacts = 0;
    uint32_t overlappedAt = 0;
    /// How they touched in the last step, and what the hooks have been told.
    Touch current = Touch::None;
    Touch reported = Touch::None;
    /// The solver began a contact in this step. It may have ended it again.
    bool began = false;
    /// The solver lost the contact to a change of type or shape, so the geometry decides until it finds it again.
    bool held = false;
    /// Taken out of its shapes' lists. The shapes may be gone.
    bool removed = false;

    std::array<Pair*, 2> next{};
    std::array<Pair*, 2> previous{};
    /// As they met, before the solver answered: the second's velocity less the first's.
    b2Vec2 impactVelocity{0, 0};
    Manifold impact{};
};
static_assert(offsetof(Pair, next) <= 64, "what a sweep reads must stay on the first line");

/// The pairs in the order in which they came about. Their addresses stay valid until the next Sweep.
class PairTable {
public:
    static Pair* Find(const Shape& a, const Shape& b);
    Pair& Add(Shape& a, Shape& b);
    Pair& FindOrAdd(Shape& a, Shape& b);
    static void Remove(Pair& pair);

    /// Visits the pairs that are not removed, and recycles those that are.
    template <typename Visitor>
    void Sweep(Visitor visit) {
        size_t kept = 0;
        const size_t count = pairs.size();
        for (size_t i = 0; i < count; ++i) {
            // Recycled pairs, their shapes and those shapes' objects lie all over memory: ask for them ahead.
            if (i + 3 * kPrefetchAhead < count) Prefetch(pairs[i + 3 * kPrefetchAhead], offsetof(Pair, next));
            if (i + 2 * kPrefetchAhead < count) {
                for (const Shape* shape : pairs[i + 2 * kPrefetchAhead]->shapes) Prefetch(shape);
            }
            // Only a pair that is still listed is sure to have its shapes.
            if (i + kPrefetchAhead < count && !pairs[i + kPrefetchAhead]->removed) {
                for (const Shape* shape : pairs[i + kPrefetchAhead]->shapes) Prefetch(shape->family);
            }
            Pair* pair = pairs[i];
            if (pair->removed) {
                spare.push_back(pair);
            } else {
                pairs[kept++] = pair;
                visit(*pair);
            }
        }
        pairs.resize(kept);
    }

private:
    void Grow();

    std::deque<std::vector<Pair>> blocks;
    std::vector<Pair*> pairs;
    std::vector<Pair*> spare;
};

}  // namespace engine::physics
