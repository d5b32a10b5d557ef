#pragma once

#include <functional>
#include <string_view>

namespace engine {

enum class DependencyStatus { Available, Disabled, Missing, OutOfDate };

/// Takes named play events. This base is the local stand-in: it writes them to the log, and nothing leaves the machine.
class AnalyticsService {
public:
    static constexpr std::string_view AppOpenEvent = "application_open";

    virtual ~AnalyticsService() = default;

    /// Answers on the main thread, in a later frame.
    virtual void CheckDependencies(std::function<void(DependencyStatus)> answer);
    virtual void LogEvent(std::string_view name);
};

}  // namespace engine
