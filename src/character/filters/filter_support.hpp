/*
 * Holds the search that the filters for each kind of thing are built from. A filter supplies one
 * test, which takes a collider and fills in a pointer, and the templates here run it on a single
 * collider, a list or a sensor's contacts.
 */
#pragma once

#include "character/filters/filters.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"

namespace kelbot {

/// What the filters for each kind of thing share.
namespace FilterSupport {

// A missing collider and one without a body both give null, which FindOnOrAbove takes as not
// found.
inline const Rigidbody2D* BodyOf(const Collider2D* collider) { return collider ? collider->AttachedBody().Get() : nullptr; }

template <class T>
bool FindOnOrAbove(const Rigidbody2D* body, T*& found) {
    // Written on failure too, so the caller is never left with an old pointer.
    found = body ? body->GetComponentInParent<T>() : nullptr;
    return found != nullptr;
}

/// Runs a test for its answer alone.
template <class T>
bool Passes(bool (*test)(const Collider2D*, T*&), const Collider2D* collider) {
    T* found = nullptr;
    return test(collider, found);
}

// Stops at the first match; an empty list gives false.
template <class T>
bool AnyPasses(bool (*test)(const Collider2D*, T*&), FilterCollider2Ds::Colliders colliders) {
    return std::ranges::any_of(colliders, [test](const Collider2D* collider) { return Passes(test, collider); });
}

template <class T>
bool FindInSensor(bool (*test)(const Collider2D*, T*&), Physics2DSensorBase& sensor, T*& found) {
    // Cleared first, because with no contacts the test never runs to do it.
    found = nullptr;
    for (int i = 0, count = sensor.GetCollidingsCount(); i < count; ++i) {
        // The first match in the sensor's order wins, and `found` already holds it.
        if (test(sensor.GetColliding(i), found)) return true;
    }
    return false;
}

}  // namespace FilterSupport

}  // namespace kelbot
