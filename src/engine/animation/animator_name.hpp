#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

/// A parameter or a state, given by its name or by the hash of its name. Names are case-sensitive.
struct AnimatorName {
    constexpr AnimatorName() = default;
    constexpr AnimatorName(int hash) : hash(hash) {}
    constexpr AnimatorName(std::string_view name) {
        std::uint32_t bits = 2166136261u;
        for (char letter : name) bits = (bits ^ static_cast<unsigned char>(letter)) * 16777619u;
        hash = static_cast<int>(bits);
    }
    constexpr AnimatorName(const char* name) : AnimatorName(std::string_view(name)) {}
    AnimatorName(const std::string& name) : AnimatorName(std::string_view(name)) {}

    int hash = 0;
};

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    int nameHash = 0;
    AnimatorParameterType type = AnimatorParameterType::Float;
    double defaultValue = 0;
};

}  // namespace engine
