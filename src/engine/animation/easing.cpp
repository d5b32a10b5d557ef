#include "engine/animation/easing.hpp"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float pi = std::numbers::pi_v<float>;

// Each shape is written as its "in" form; the other two are derived from it.
float Sine(float t) { return 1 - std::cos(t * pi / 2); }
float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }

float Back(float t) {
    constexpr float overshoot = 1.7f;  // about a tenth of the way
    return t * t * ((overshoot + 1) * t - overshoot);
}

float Elastic(float t) {
    constexpr float swings = 3.25f;
    return (std::exp2(8 * t) - 1) / 255 * std::sin(2 * pi * swings * t);
}

/// Parabolic hops, each twice as long and four times as high as the one before; the last stops at its top.
float Bounce(float t) {
    constexpr float lastHalfWidth = 4.0f / 11;
    float start = 0;
    float halfWidth = lastHalfWidth / 8;
    while (halfWidth < lastHalfWidth && t > start + 2 * halfWidth) {
        start += 2 * halfWidth;
        halfWidth *= 2;
    }
    const float fromTop = t - start - halfWidth;
    return (halfWidth * halfWidth - fromTop * fromTop) / (lastHalfWidth * lastHalfWidth);
}

template <Easing In>
float Out(float t) {
    return 1 - In(1 - t);
}

template <Easing In>
float InOut(float t) {
    return t < 0.5f ? In(2 * t) / 2 : 1 - In(2 - 2 * t) / 2;
}

struct NamedEasing {
    std::string_view name;
    Easing easing;
};

constexpr NamedEasing easings[] = {
    {"linear", EaseLinear},
    {"step", EaseStep},
    {"inSine", Sine},
    {"outSine", Out<Sine>},
    {"inOutSine", InOut<Sine>},
    {"inQuad", Quad},
    {"outQuad", Out<Quad>},
    {"inOutQuad", InOut<Quad>},
    {"inCubic", Cubic},
    {"outCubic", Out<Cubic>},
    {"inOutCubic", InOut<Cubic>},
    {"inBack", Back},
    {"outBack", Out<Back>},
    {"inOutBack", InOut<Back>},
    {"inElastic", Elastic},
    {"outElastic", Out<Elastic>},
    {"inOutElastic", InOut<Elastic>},
    {"inBounce", Bounce},
    {"outBounce", Out<Bounce>},
    {"inOutBounce", InOut<Bounce>},
};

}  // namespace

float EaseLinear(float progress) { return progress; }

float EaseStep(float progress) { return progress < 1 ? 0 : 1; }

Easing FindEasing(std::string_view name) {
    for (const NamedEasing& entry : easings) {
        if (entry.name == name) return entry.easing;
    }
    return nullptr;
}

std::vector<std::string> EasingNames() {
    std::vector<std::string> names;
    for (const NamedEasing& entry : easings) names.emplace_back(entry.name);
    return names;
}

}  // namespace engine
