#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <string_view>

namespace kelbot {

/// Adds up the wall-clock time of a named stretch of code, for whoever profiles. Play never depends on it.
class CustomSampler {
public:
    using Clock = std::chrono::steady_clock;

    explicit CustomSampler(std::string_view name) : name(name) {}

    void Begin() { began = Clock::now(); }
    void End() {
        total += Clock::now() - began;
        ++samples;
    }

    const std::string name;
    Clock::duration total{};
    long samples = 0;

private:
    Clock::time_point began;
};

namespace CustomSamplerUtil {

/// Makes the sampler unless it exists, and says whether it did.
inline bool TryCreateSampler(std::unique_ptr<CustomSampler>& sampler, std::string_view name) {
    if (sampler) return false;
    sampler = std::make_unique<CustomSampler>(name);
    return true;
}

}  // namespace CustomSamplerUtil
}  // namespace kelbot
