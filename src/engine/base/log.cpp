/*
 * Turns logged text into an entry, prints it to standard error if the settings allow, then raises
 * `OnEntry` with it. The level functions and `CurrentException` all end in `Write`. The print
 * settings have no effect on the event.
 */
#include "engine/base/log.hpp"

#include <cstdio>
#include <exception>

namespace engine {
namespace {

LogLevel printLevel = LogLevel::Message;
bool printing = true;

void Write(LogLevel level, std::string_view text, const Object* context) {
    const LogEntry entry{level, std::string(text), context ? context->Path() : ""};
    if (printing && level >= printLevel) std::fprintf(stderr, "%s\n", entry.Line().c_str());

    // What a listener logs is only printed, or one that fails would be called without end.
    static bool raising = false;
    if (std::exchange(raising, true)) return;
    Log::OnEntry()(entry);
    raising = false;
}

}  // namespace

std::string LogEntry::Line() const {
    const char* prefix = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
    // An error "No file" about the object at a/b reads "error: No file [a/b]".
    return prefix + text + (context.empty() ? "" : " [" + context + "]");
}

void Log::Message(std::string_view text, const Object* context) { Write(LogLevel::Message, text, context); }
void Log::Warning(std::string_view text, const Object* context) { Write(LogLevel::Warning, text, context); }
void Log::Error(std::string_view text, const Object* context) { Write(LogLevel::Error, text, context); }

Event<const LogEntry&>& Log::OnEntry() {
    // Allocated and never deleted, so code that runs during program exit can still log.
    static auto& event = *new Event<const LogEntry&>;
    return event;
}

void Log::SetPrintLevel(LogLevel level) { printLevel = level; }
void Log::SetPrinting(bool enabled) { printing = enabled; }

void Log::CurrentException(const Object* context) {
    try {
        // Rethrows to learn the type. It must run inside a handler: with no exception being
        // handled, this ends the program.
        throw;
    } catch (const std::exception& error) {
        Error(error.what(), context);
    } catch (...) {
        Error("Unknown error", context);
    }
}

}  // namespace engine
