#include "engine/base/run_state.hpp"

#include <utility>
#include <vector>

namespace engine::detail {
namespace {

auto& Releases() {
    static auto& releases = *new std::vector<std::pair<void (*)(void*), void*>>;
    return releases;
}

}  // namespace

void AtRunEnd(void (*release)(void*), void* state) { Releases().emplace_back(release, state); }

void ReleaseRunStates() {
    // A destructor may bring another state back, which then goes in its turn.
    while (!Releases().empty()) {
        const auto [release, state] = Releases().back();
        Releases().pop_back();
        release(state);
    }
}

}  // namespace engine::detail
