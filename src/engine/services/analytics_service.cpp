/*
 * Answers the dependency check with `Available`, put off through `Services::AnswerLater` so that
 * the caller can finish its own work first, and turns each event into one log message.
 */
#include "engine/services/analytics_service.hpp"

#include "engine/base/log.hpp"
#include "engine/base/text.hpp"
#include "engine/services/services.hpp"

namespace engine {

ENGINE_ENUM(DependencyStatus, Available, Disabled, Missing, OutOfDate);

void AnalyticsService::CheckDependencies(std::function<void(DependencyStatus)> answer) {
    Services::AnswerLater([answer = std::move(answer)] { answer(DependencyStatus::Available); });
}

void AnalyticsService::LogEvent(std::string_view name) { Log::Message(Format("Analytics event: {0}", name)); }

}  // namespace engine
