/*
 * Replaces the global operator new and delete with counting versions over malloc and free, and
 * supplies the program's main.
 */
#include "support.hpp"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
// Relaxed order is enough, since only the total matters and no other data depends on it.
std::atomic<std::size_t> allocations;
}

std::size_t engine::AllocationCount() { return allocations.load(std::memory_order_relaxed); }

void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

BENCHMARK_MAIN();
