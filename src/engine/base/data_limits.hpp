#pragma once

#include <cstddef>

namespace engine {

/// Bounds on what is read from files, each far beyond what the game writes or its content holds, so that only a
/// damaged or doctored file meets one, and meets it as an error rather than as a crash or a flood of memory.
struct DataLimits {
    /// Lists and maps inside one another, in JSON and in YAML. Content nests at most 17 deep, a save block 3.
    static constexpr int kNesting = 100;
    /// One stored preference, such as a save block: the largest that the game writes is about 5 KB.
    static constexpr std::size_t kPreferenceValue = 64 << 10;
    /// The file of preferences: a finished game's is about 10 KB, and a few damaged values kept aside add to that.
    static constexpr std::size_t kPreferenceFile = 4 << 20;
};

}  // namespace engine
