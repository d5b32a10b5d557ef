#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/base/codec.hpp"

namespace engine {

/// The 32 layers, as the project settings name them.
namespace Layers {

inline constexpr int Count = 32;

/// -1 for an unknown name.
int Index(std::string_view name);
/// Empty for a layer with no name.
std::string Name(int layer);
/// Takes a name or a number.
int Read(const Node& node);

}  // namespace Layers

/// A set of layers. Content writes it as a name, a list of names, "Everything" or a number.
struct LayerMask {
    std::uint32_t bits = 0;

    static const LayerMask Everything;

    static constexpr LayerMask Of(int layer) { return {1u << (layer & 31)}; }
    /// An unknown name adds nothing.
    static LayerMask Named(std::initializer_list<std::string_view> names);

    constexpr bool Contains(int layer) const { return (bits & Of(layer).bits) != 0; }

    friend constexpr LayerMask operator|(LayerMask a, LayerMask b) { return {a.bits | b.bits}; }
    friend constexpr LayerMask operator&(LayerMask a, LayerMask b) { return {a.bits & b.bits}; }
    constexpr LayerMask operator~() const { return {~bits}; }
    bool operator==(const LayerMask&) const = default;
};

inline constexpr LayerMask LayerMask::Everything{~0u};

ENGINE_CODEC(LayerMask);

}  // namespace engine
