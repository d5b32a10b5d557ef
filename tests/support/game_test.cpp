/*
 * Starts an engine for a test, drives it frame by frame, and judges its log at the end. The
 * constructor listens before the engine starts and the destructor stops listening after the engine
 * has gone, so errors from starting and quitting count as well.
 */
#include "support/game_test.hpp"

namespace engine {

GameTest::GameTest() {
    Log::SetPrinting(false);
    logListener = Log::OnEntry().Add([this](const LogEntry& entry) { logEntries.push_back(entry); });
    Restart();
}

GameTest::~GameTest() {
    // Must come before the listener is removed, or errors logged while quitting would be lost. It
    // does nothing if TearDown has already ended the run.
    runtime.reset();
    Log::OnEntry().Remove(logListener);
    Log::SetPrinting(true);

    // A set, so that an error logged in many frames is reported once.
    std::set<std::string> errors;
    for (const LogEntry& entry : logEntries) {
        if (entry.level == LogLevel::Error) errors.insert(entry.Line());
    }
    for (const std::string& expected : expectedErrors) {
        EXPECT_THAT(errors, testing::Contains(testing::HasSubstr(expected))) << "An expected error was not logged";
    }
    for (const std::string& error : errors) {
        const auto covers = [&](const std::string& expected) { return error.find(expected) != error.npos; };
        if (std::ranges::none_of(expectedErrors, covers)) ADD_FAILURE() << "Unexpected " << error;
    }
}

// `emplace` destroys the old run before it builds the new one, so two never share the save folder.
void GameTest::Restart() { runtime.emplace(TestRunOptions(saveFolder.Path())); }

void GameTest::Frames(int count, double seconds) {
    for (int i = 0; i < count; ++i) runtime->Frame(seconds);
}

// Rounds to whole frames: 0.5 s is 30 of them, and less than half a frame runs none.
void GameTest::Wait(double seconds) { Frames(static_cast<int>(std::lround(seconds / Runtime::FrameSeconds))); }

bool GameTest::Until(FunctionRef<bool()> condition, double seconds) {
    for (; seconds > 0; seconds -= Runtime::FrameSeconds) {
        if (condition()) return true;
        Frames();
    }
    // Asked once more, for a condition that came true in the last frame.
    return condition();
}

SceneObject& GameTest::Find(std::string_view path) {
    SceneObject* found = FindObject(path);
    // Inactive objects come second, so that one does not hide an active object of the same name.
    if (!found) found = FindObject(path, Inactive::Include);
    if (!found) throw Error("There is no object '" + std::string(path) + "'");
    return *found;
}

int GameTest::Logged(std::string_view text) const {
    return static_cast<int>(
        std::ranges::count_if(logEntries, [&](const LogEntry& entry) { return entry.text.find(text) != text.npos; }));
}

void PrintTo(Vector2 value, std::ostream* out) { *out << WriteValue(value).ToText(); }
void PrintTo(Vector3 value, std::ostream* out) { *out << WriteValue(value).ToText(); }
void PrintTo(Color value, std::ostream* out) { *out << WriteValue(value).ToText(); }
void PrintTo(Rect value, std::ostream* out) { *out << WriteValue(value).ToText(); }

}  // namespace engine
