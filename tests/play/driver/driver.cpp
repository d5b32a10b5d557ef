/*
 * Runs scripts against the game: each line is parsed into a command, looked up in a table of
 * handlers and called, and a failure ends the script with an exception that names the line.
 * Commands move the game on through `Frames`. Logged errors reach `Hear`, which only notes them;
 * `FailOnError` throws the note after each frame, after each command and at the end. `Finish`
 * destroys the run that `Frames` needs, so it comes last.
 */
#include "play/driver/driver.hpp"

#include <chrono>
#include <ctime>
#include <iomanip>
#include <sstream>

#include "engine/render/render_scene.hpp"
#include "play/driver/fill.hpp"

namespace drive {
namespace {

// Commands register from initialisers at namespace scope in several source files, whose order is
// not fixed. A static inside a function is built on first use, so it is there for whichever comes
// first.
auto& Handlers() {
    static std::map<std::string, Driver::Handler> handlers;
    return handlers;
}

auto& ShownTests() {
    static std::vector<bool (*)(SceneObject&)> tests;
    return tests;
}

// A # starts a comment only where a word would begin: `boss 3 # short` gives the name boss and the
// word 3, while a#b stays one word. A blank line gives an empty name, which `Play` skips.
Command Parse(const std::string& line) {
    Command command;
    std::istringstream stream(line);
    for (std::string word; stream >> std::ws && stream.peek() != '#' && stream >> std::quoted(word);) {
        (command.name.empty() ? command.name : command.words.emplace_back()) = word;
    }
    return command;
}

/// The time this thread has had a processor.
double ProcessorSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

Driver::Handler HandlerOf(const std::string& name) {
    // Checked first, since [] would add an empty handler under an unknown name.
    if (Handlers().contains(name)) return Handlers()[name];
    std::vector<std::string> names;
    for (const auto& [known, handler] : Handlers()) names.push_back(known);
    throw Error(UnknownName("command", name, names));
}

}  // namespace

const std::string& Command::Word(std::size_t index) const {
    if (index >= words.size()) throw Error(Format("'{0}' needs at least {1} argument(s)", name, index + 1));
    return words[index];
}

float Command::Number(std::size_t index) const { return Node::Plain(Word(index)).AsFloat(); }

int Command::Integer(std::size_t index) const { return Node::Plain(Word(index)).AsInt(); }

std::string Command::Rest(std::size_t index) const {
    std::string text = Word(index);
    while (++index < words.size()) text += " " + words[index];
    return text;
}

bool Driver::AddCommand(const char* name, Handler handler) { return Handlers().emplace(name, handler).second; }

bool Driver::AddShownTest(bool (*test)(SceneObject&)) {
    ShownTests().push_back(test);
    return true;
}

Driver::Driver(std::optional<Runtime>& runtime) : runtime(runtime) { Log::OnEntry().Add(this, &Driver::Hear); }

void Driver::Play(std::istream& script, const std::string& scriptName) {
    std::string line;
    for (int number = 1; std::getline(script, line); ++number) {
        const Command command = Parse(line);
        if (command.name.empty()) continue;
        try {
            HandlerOf(command.name)(*this, command);
            // Inside the try, so that an error logged by a command that plays no frame is also
            // reported with its line.
            FailOnError();
        } catch (const std::exception& error) {
            throw Error(Format("{0}:{1}: {2}: {3}", scriptName, number, Trim(line), error.what()));
        }
    }
}

void Driver::Play(const std::string& script) {
    std::istringstream stream(script);
    Play(stream, "script");
}

void Driver::Finish() {
    // Goes first, so that errors logged while the run shuts down are still caught.
    runtime.reset();
    FailOnError();
    for (const ExpectedError& expected : expectedErrors) {
        if (!expected.seen) throw Error("the expected error never came: " + expected.text);
    }
}

void Driver::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        // With `frames` at 2, two frames pass and the action runs ahead of the third.
        if (interruption && interruption->frames-- == 0) {
            const std::function<void()> action = std::move(interruption->action);
            // Cleared before the call, so the action can play frames or set a new interruption
            // without being run again.
            interruption.reset();
            action();
        }
        if (frameTimes) {
            // The processor time is the work itself: on a busy machine the wall clock also counts the waits for a core.
            const auto start = std::chrono::steady_clock::now();
            const double startWork = ProcessorSeconds();
            runtime->Frame();
            RenderScene::Current().Draw(drawList);
            const std::chrono::duration<double, std::micro> took = std::chrono::steady_clock::now() - start;
            const double work = (ProcessorSeconds() - startWork) * 1e6;
            *frameTimes << Scenes::Active().name << '\t' << Math::RoundToInt(static_cast<float>(took.count())) << '\t'
                        << Math::RoundToInt(static_cast<float>(work)) << '\t'
                        << Format("{0:0.000}", static_cast<float>(ScreensFilled(drawList))) << '\n';
        } else {
            runtime->Frame();
        }
        FailOnError();
    }
}

void Driver::Wait(double seconds) { Frames(Math::RoundToInt(static_cast<float>(seconds / Runtime::FrameSeconds))); }

void Driver::Until(FunctionRef<bool()> condition, double seconds, const std::string& what) {
    // The condition is tested before the limit, so one that already holds costs no frame and one
    // met by the last frame still counts. Time is counted in frames played, not by the clock.
    for (double waited = 0; !condition(); waited += Runtime::FrameSeconds) {
        if (waited >= seconds) throw Error(Format("gave up after {0} s of waiting for {1}", seconds, what));
        Frames();
    }
}

void Driver::Restart() {
    // A copy, because emplace destroys the old run before it builds the new one.
    const RunOptions options = Runtime::Options();
    runtime.emplace(options);
    runtime->LoadFirstScene();
}

SceneObject& Driver::Require(const std::string& path) {
    for (const Inactive inactive : {Inactive::Skip, Inactive::Include}) {
        if (SceneObject* found = FindObject(path, inactive)) return *found;
    }
    throw Error("there is no object '" + path + "'");
}

bool Driver::IsShown(const std::string& path) {
    SceneObject* object = FindObject(path);
    return object && std::ranges::all_of(ShownTests(), [&](auto test) { return test(*object); });
}

bool Driver::TakeLogged(const std::string& text) {
    // A failed search also uses up every entry it passed, so afterwards only newer ones can be
    // found.
    while (logCursor < logged.size()) {
        if (logged[logCursor++].find(text) != text.npos) return true;
    }
    return false;
}

void Driver::Hear(const LogEntry& entry) {
    logged.push_back(entry.text);
    if (entry.level != LogLevel::Error) return;
    bool expected = false;
    // One error may meet several expectations, and an expectation is never used up. Of the
    // unexpected errors, the first is kept until it is thrown.
    for (ExpectedError& error : expectedErrors) {
        if (entry.text.find(error.text) != entry.text.npos) expected = error.seen = true;
    }
    if (!expected && !unexpectedError) unexpectedError = entry.Line();
}

void Driver::FailOnError() {
    // Emptied as it is thrown, so that one error fails only once.
    if (unexpectedError) throw Error(*std::exchange(unexpectedError, std::nullopt));
}

}  // namespace drive
