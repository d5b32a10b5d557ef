/*
 * Turns hex text and hue, saturation and value into Color channels, and channels back into hue,
 * saturation and value.
 */
#include "engine/base/color.hpp"

#include <algorithm>
#include <charconv>

namespace engine {

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#')) return {};
    text.remove_prefix(1);
    if (text.size() != 3 && text.size() != 6 && text.size() != 8) return {};

    const std::size_t digits = text.size() == 3 ? 1 : 2;
    // Alpha starts at 1, so the forms without alpha digits come out opaque.
    float channels[] = {0, 0, 0, 1};
    for (std::size_t i = 0; i * digits < text.size(); ++i) {
        const char* first = text.data() + i * digits;
        unsigned value = 0;
        // Parsing must use up every digit of the channel: "1g" stops after one character and is
        // refused.
        if (std::from_chars(first, first + digits, value, 16).ptr != first + digits) return {};
        channels[i] = static_cast<float>(value) / (digits == 1 ? 15 : 255);
    }
    return Color(channels[0], channels[1], channels[2], channels[3]);
}

Color Color::FromHsv(float hue, float saturation, float value) {
    // For hue 0 the offsets 5, 3 and 1 clamp to 0, 1 and 1, so red keeps the full value and the
    // others lose the saturated part.
    const auto channel = [&](float offset) {
        const float sector = Math::Repeat(offset + hue * 6, 6);
        return value * (1 - saturation * Math::Clamp01(std::min(sector, 4 - sector)));
    };
    return {channel(5), channel(3), channel(1)};
}

Vector3 Color::ToHsv() const {
    const float high = std::max({r, g, b});
    const float range = high - std::min({r, g, b});
    if (range == 0) return {0, 0, high};
    const float sector = high == r ? (g - b) / range : high == g ? 2 + (b - r) / range : 4 + (r - g) / range;
    // Between magenta and red the sector is negative: -1 wraps to a hue of 5/6.
    return {Math::Repeat(sector / 6, 1), range / high, high};
}

}  // namespace engine
