#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/base/run_state.hpp"

namespace engine {

/// The time that one kind of work took in the last frame, kept up by whoever does that work.
struct Sampler {
    /// One that nothing in this program reports to is not valid.
    static Sampler& Named(const std::string& name) { return RunState<std::map<std::string, Sampler>>::Get()[name]; }

    bool isValid = false;
    std::int64_t elapsedNanoseconds = 0;
};

}  // namespace engine
