#pragma once

#include <cstdint>
#include <string>

#include "engine/base/quaternion.hpp"

/// The one shared generator. Every run seeds it, so the same seed gives the same draws.
namespace engine::Random {

struct State {
    std::uint64_t bits = 0;
    bool operator==(const State&) const = default;
};

void Seed(std::uint64_t seed);
State GetState();
void SetState(State state);

/// From `min` up to but excluding `max`; `min` when there is nothing in between.
int Range(int min, int max);
/// Both ends included.
float Range(float min, float max);
/// 0..1, both ends included.
float Value();
Vector2 InsideUnitCircle();
Vector3 InsideUnitSphere();
Vector3 OnUnitSphere();
Quaternion Rotation();
/// 36 characters, as 8-4-4-4-12 hexadecimal digits.
std::string Guid();

}  // namespace engine::Random
