/*
 * Every draw advances one shared 64-bit state, and the numbers, points, rotations and hexadecimal
 * text are built from those draws. Restoring a saved state replays what followed it. The functions
 * that retry until a point fits use a varying number of draws, so an added or reordered call
 * shifts the later results.
 */
#include "engine/base/random.hpp"

namespace engine::Random {
namespace {

State current;

/// SplitMix64.
std::uint32_t Next() {
    std::uint64_t bits = current.bits += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return static_cast<std::uint32_t>((bits ^ (bits >> 31)) >> 32);
}

float Signed() { return Range(-1.f, 1.f); }

}  // namespace

void Seed(std::uint64_t seed) { current.bits = seed; }
State GetState() { return current; }
void SetState(State state) { current = state; }

int Range(int min, int max) {
    if (max <= min) return min;
    // The span can reach 2^32 - 1, too much for an int, and its product with a 32-bit draw still
    // fits 64 bits. Range(0, 10) with a draw of 0x80000000 gives 5.
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>((Next() * span) >> 32));
}

float Range(float min, float max) {
    const float value = Math::Lerp(min, max, Value());
    return min <= max ? Math::Clamp(value, min, max) : value;
}

// A float holds 24 bits exactly, and dividing by the largest such number lets 1 come out.
float Value() { return static_cast<float>(Next() >> 8) / 0xffffff; }

Vector2 InsideUnitCircle() {
    while (true) {
        const Vector2 point{Signed(), Signed()};
        if (point.SqrLength() <= 1) return point;
    }
}

Vector3 InsideUnitSphere() {
    while (true) {
        const Vector3 point{Signed(), Signed(), Signed()};
        if (point.SqrLength() <= 1) return point;
    }
}

Vector3 OnUnitSphere() {
    // An even spread of z gives an even spread of area, so points do not crowd at the poles.
    const float z = Signed();
    return {Vector2(std::sqrt(1 - z * z), 0).Rotated(Range(0.f, 360.f)), z};
}

Quaternion Rotation() {
    while (true) {
        const Quaternion point{Signed(), Signed(), Signed(), Signed()};
        if (Quaternion::Dot(point, point) <= 1) return point.Normalized();
    }
}

std::string Guid() {
    std::string text = "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx";
    for (char& digit : text) {
        if (digit == 'x') digit = "0123456789abcdef"[Next() & 15];
    }
    return text;
}

}  // namespace engine::Random
