#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/test_run.hpp"

namespace engine {

/// A run of its own for each test, with an empty scene and an empty save folder. The test fails if an error is
/// logged that it did not expect.
class GameTest : public testing::Test {
public:
    GameTest();
    ~GameTest() override;

    /// See `LoadSceneText`. `OnCreate` and `OnEnable` run inside the call, and `OnStart` in the next frame.
    void Load(std::string_view yaml, const std::string& sceneName = "Test") { LoadSceneText(yaml, sceneName); }
    void AddFile(std::string fileName, std::string text) { Resources::AddFile(std::move(fileName), std::move(text)); }
    /// Quits, and starts again from cold with the same save folder.
    void Restart();

    /// Frames of 1/60 s, or of the given length.
    void Frames(int count = 1, double seconds = Runtime::FrameSeconds);
    /// Frames as long as a fixed step, so that each holds one at time scale 1.
    void Steps(int count = 1) { Frames(count, 0.02); }
    void Wait(double seconds);
    /// Runs frames until `condition` holds; false if it does not within `seconds`.
    [[nodiscard]] bool Until(FunctionRef<bool()> condition, double seconds = 10);

    /// By name or the tail of its path, active or not. Throws when there is none.
    SceneObject& Find(std::string_view path);
    template <class T>
    T& Get(std::string_view path) {
        return Find(path).RequireComponent<T>();
    }

    /// Allows errors that contain `text`, and fails the test if none comes.
    void ExpectError(std::string text) { expectedErrors.push_back(std::move(text)); }
    /// How many entries so far contain `text`.
    int Logged(std::string_view text) const;

    TemporaryFolder saveFolder;
    std::vector<LogEntry> logEntries;
    std::optional<Runtime> runtime;

protected:
    /// Ends the run while the members of a derived fixture, which hooks may use, still exist.
    void TearDown() override { runtime.reset(); }

private:
    std::vector<std::string> expectedErrors;
    ListenerId logListener;
};

// How failures print the engine's values.
void PrintTo(Vector2 value, std::ostream* out);
void PrintTo(Vector3 value, std::ostream* out);
void PrintTo(Color value, std::ostream* out);
void PrintTo(Rect value, std::ostream* out);

}  // namespace engine
