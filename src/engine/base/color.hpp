/*
 * Holds a colour as four floats with arithmetic that works at compile time. Every operator treats
 * alpha like the other channels and none of them clamps, so sums and scaled colours can leave
 * 0..1. Blending is built on those operators.
 */
#pragma once

#include <optional>
#include <string_view>

#include "engine/base/vector.hpp"

namespace engine {

/// Channels in 0..1, alpha not premultiplied. Transparent black by default.
struct Color {
    float r = 0, g = 0, b = 0, a = 0;

    constexpr Color() = default;
    // Alpha is 1 when left out, unlike the default constructor, which leaves it at 0.
    constexpr Color(float r, float g, float b, float a = 1) : r(r), g(g), b(b), a(a) {}

    static const Color White, Black, Clear, Gray, Red, Green, Blue, Yellow, Cyan, Magenta;

    /// Reads "#RGB", "#RRGGBB" or "#RRGGBBAA".
    static std::optional<Color> Parse(std::string_view text);
    /// Hue, saturation and value, each in 0..1.
    static Color FromHsv(float hue, float saturation, float value);
    Vector3 ToHsv() const;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // A t outside 0..1 extrapolates: from 0 to 1 with t = 1.5 gives 1.5.
    static constexpr Color LerpUnclamped(Color from, Color to, float t) { return from + (to - from) * t; }
    static constexpr Color Lerp(Color from, Color to, float t) { return LerpUnclamped(from, to, Math::Clamp01(t)); }

    friend constexpr Color operator+(Color p, Color q) { return {p.r + q.r, p.g + q.g, p.b + q.b, p.a + q.a}; }
    friend constexpr Color operator-(Color p, Color q) { return {p.r - q.r, p.g - q.g, p.b - q.b, p.a - q.a}; }
    friend constexpr Color operator*(Color p, Color q) { return {p.r * q.r, p.g * q.g, p.b * q.b, p.a * q.a}; }
    friend constexpr Color operator*(Color c, float s) { return {c.r * s, c.g * s, c.b * s, c.a * s}; }
    // Compares the floats exactly, with no tolerance.
    bool operator==(const Color&) const = default;
};

// Defined after the class because a constexpr member of type Color needs Color to be complete.
inline constexpr Color Color::White{1, 1, 1}, Color::Black{0, 0, 0}, Color::Clear{0, 0, 0, 0},
    Color::Gray{0.5f, 0.5f, 0.5f}, Color::Red{1, 0, 0}, Color::Green{0, 1, 0}, Color::Blue{0, 0, 1},
    Color::Yellow{1, 1, 0}, Color::Cyan{0, 1, 1}, Color::Magenta{1, 0, 1};

}  // namespace engine
