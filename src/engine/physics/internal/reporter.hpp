#pragma once

#include <span>
#include <vector>

#include "engine/physics/contacts.hpp"
#include "engine/physics/internal/world.hpp"

namespace engine::physics {

enum class Moment { Enter, Stay, Exit };

/// Tells the contact hooks how the pairs change. The hooks are free to change the world under it.
class Reporter {
public:
    /// After a step: notes what there is to tell.
    void Gather(World& world);
    void Deliver();
    /// Ends the pairs of a shape that has left the simulation, with their exits.
    void EndPairs(Shape& shape);

private:
    void Report(Pair& pair);
    static void ReportExit(Pair& pair);

    std::vector<Pair*> news;
    /// The pair whose two sides are being told that they touch. Should the first end it, the second still hears of
    /// the touch before the exit: a shot that vanishes on impact has hit all the same.
    Pair* inDelivery = nullptr;
};

/// A solid pair as one of its sides sees it.
Collision2D CollisionOf(const Pair& pair, int side, Moment moment);

/// Visits the pairs in which a shape touches, each with the other collider.
template <typename Visitor>
void ForEachTouch(const Shape& shape, Visitor visit) {
    for (const Pair* pair = shape.firstPair; pair; pair = pair->NextOf(shape)) {
        if (pair->current != Touch::None) visit(*pair, pair->Other(shape).collider);
    }
}

/// Writes the colliders that the filter admits, as many as fit, and returns that number.
int Store(std::span<const Hit> hits, const ContactFilter2D& filter, std::span<Ref<Collider2D>> results);

}  // namespace engine::physics
