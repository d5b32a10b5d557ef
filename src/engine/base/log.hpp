#pragma once

#include <string>
#include <string_view>

#include "engine/base/event.hpp"
#include "engine/base/function_ref.hpp"

namespace engine {

enum class LogLevel { Message, Warning, Error };

struct LogEntry {
    LogLevel level = LogLevel::Message;
    std::string text;
    /// The path of the object it is about, if any.
    std::string context;

    /// The entry as one line of output.
    std::string Line() const;
};

namespace Log {

void Message(std::string_view text, const Object* context = nullptr);
void Warning(std::string_view text, const Object* context = nullptr);
void Error(std::string_view text, const Object* context = nullptr);

/// Raised for every entry, from one run to the next.
Event<const LogEntry&>& OnEntry();
/// Entries below this level are not printed to standard error; `OnEntry` hears them all the same.
void SetPrintLevel(LogLevel level);
void SetPrinting(bool printing);

/// Logs the exception that is being handled.
void CurrentException(const Object* context);

}  // namespace Log

/// Calls into code that may throw: an error is logged with `context`, and the caller goes on. False if there was one.
template <class F>
bool Guarded(const Object* context, F&& call) {
    try {
        call();
        return true;
    } catch (...) {
        Log::CurrentException(context);
        return false;
    }
}

}  // namespace engine
