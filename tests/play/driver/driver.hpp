#pragma once

#include <functional>
#include <istream>

#include "engine/render/draw_list.hpp"
#include "support/test_run.hpp"

namespace drive {

using namespace engine;

/// One line of a script, split at blanks; double quotes keep words together.
struct Command {
    std::string name;
    std::vector<std::string> words;

    /// Each fails the script when the word is missing or is not what it should be.
    const std::string& Word(std::size_t index) const;
    float Number(std::size_t index) const;
    int Integer(std::size_t index) const;
    /// The words from `index` on, joined by blanks.
    std::string Rest(std::size_t index) const;
};

/// Plays scripts against the current run, with no window. A command fails by throwing.
class Driver : public Object {
public:
    using Handler = void (*)(Driver&, const Command&);
    /// Use `DRIVER_COMMAND`.
    static bool AddCommand(const char* name, Handler handler);
    /// Adds a condition that an active object must meet to count as shown.
    static bool AddShownTest(bool (*test)(SceneObject&));

    /// `runtime` holds the run to play, and is given a new one by `restart`.
    explicit Driver(std::optional<Runtime>& runtime);

    /// Throws an `Error` that names the line when a command fails or an error is logged that was not expected.
    void Play(std::istream& script, const std::string& scriptName);
    void Play(const std::string& script);
    /// Ends the run, and throws if that logs an error or if an expected one never came.
    void Finish();

    void Frames(int count = 1);
    /// Calls `action` once, ahead of the frame that comes `frames` frames from now (0: the next one).
    void InterruptIn(int frames, std::function<void()> action) { interruption = {frames, std::move(action)}; }
    /// Whether an interruption still waits for its frame; false after this call.
    bool CancelInterruption() { return std::exchange(interruption, std::nullopt).has_value(); }
    void Wait(double seconds);
    /// Runs frames until `condition` holds, and fails if `what` does not happen within `seconds`.
    void Until(FunctionRef<bool()> condition, double seconds, const std::string& what);
    /// Quits, and starts again from cold with the same options.
    void Restart();
    /// From now on each frame, with its draw list, is timed and written to `out` as a line of its scene's name, the
    /// microseconds it took, the microseconds of processor time it used and the screens its draw list fills, apart by
    /// tabs.
    void TimeFrames(std::ostream& out) { frameTimes = &out; }

    /// By name or the tail of its path; an active one if there is one. Fails when there is none.
    static SceneObject& Require(const std::string& path);
    static bool IsShown(const std::string& path);

    void ExpectError(std::string text) { expectedErrors.push_back({std::move(text)}); }
    /// Whether an entry contains `text`. Each search goes on after the entry that the last one found.
    bool TakeLogged(const std::string& text);
    /// From now on searches begin after what has been logged so far.
    void SkipLogged() { logCursor = logged.size(); }

private:
    struct Interruption {
        int frames;
        std::function<void()> action;
    };

    struct ExpectedError {
        std::string text;
        bool seen = false;
    };

    void Hear(const LogEntry& entry);
    void FailOnError();

    std::optional<Runtime>& runtime;
    std::vector<std::string> logged;
    std::size_t logCursor = 0;
    std::vector<ExpectedError> expectedErrors;
    std::optional<std::string> unexpectedError;
    std::ostream* frameTimes = nullptr;
    std::optional<Interruption> interruption;
    DrawList drawList;
};

/// Gets to the home screen from wherever the game is, by the taps a player would make, and fails if it cannot.
void GoHome(Driver& driver);

}  // namespace drive

/// `DRIVER_COMMAND(wait) { driver.Wait(command.Number(0)); }`, in namespace `drive`.
#define DRIVER_COMMAND(name)                                                   \
    static void Command_##name(::drive::Driver&, const ::drive::Command&);     \
    ENGINE_REGISTRATION = ::drive::Driver::AddCommand(#name, &Command_##name); \
    static void Command_##name([[maybe_unused]] ::drive::Driver& driver,       \
                               [[maybe_unused]] const ::drive::Command& command)
