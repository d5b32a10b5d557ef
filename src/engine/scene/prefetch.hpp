#pragma once

#include <cstddef>

namespace engine {

/// How many items ahead a loop over one of a frame's long lists asks for what it will read.
inline constexpr std::size_t kPrefetchAhead = 6;

/// Asks for the memory at `start` to be brought near. Components and objects lie all over memory, and a loop that
/// waits for each in turn spends most of its time waiting; one that asks a few items ahead overlaps the waits.
/// Each line that the `bytes` from `start` lie on is asked for; by default, the line of `start` alone.
inline void Prefetch(const void* start, std::size_t bytes = 1) {
    const auto* address = static_cast<const char*>(start);
    // Sizes are known where it is called, so the loop unrolls into one instruction a line.
#pragma GCC unroll 16
    for (std::size_t offset = 0; offset < bytes; offset += 64) __builtin_prefetch(address + offset);
    // Where `start` lies partway into a line, the stretch ends on the line after the last that the steps reach.
    if (bytes > 1) __builtin_prefetch(address + bytes - 1);
}

}  // namespace engine
