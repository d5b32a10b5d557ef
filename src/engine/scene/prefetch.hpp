#pragma once

#include <cstddef>

namespace engine {

/// How many items ahead a loop over one of a frame's long lists asks for what it will read.
inline constexpr std::size_t kPrefetchAhead = 6;

/// Asks for the memory at `start` to be brought near. Components and objects lie all over memory, and a loop that
/// waits for each in turn spends most of its time waiting; one that asks a few items ahead overlaps the waits.
inline void Prefetch(const void* start, std::size_t bytes = 64) {
    const auto* address = static_cast<const char*>(start);
    // Sizes are known where it is called, so the loop unrolls into one instruction a line.
#pragma GCC unroll 16
    for (std::size_t offset = 0; offset < bytes; offset += 64) __builtin_prefetch(address + offset);
}

}  // namespace engine
