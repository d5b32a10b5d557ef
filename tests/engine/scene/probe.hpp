#pragma once

#include "support/game_test.hpp"

namespace engine::test {

/// Writes down every hook it gets, as "name.Hook", and runs what the test has set for it.
class Probe : public Component {
public:
    static void Describe(Type<Probe>& type);

    Ref<Probe> other;
    int number = 0;

    void Note(const std::string& what);

private:
    void OnValidate() override { Note(Runtime::IsPlaying() ? "ValidateInPlay" : "Validate"); }
    void OnCreate() override { Note("Create"); }
    void OnEnable() override { Note("Enable"); }
    void OnStart() override { Note("Start"); }
    void OnFixedStep() override { Note("Fixed"); }
    void OnFrame() override { Note("Frame"); }
    void OnAfterFrame() override { Note("After"); }
    void OnDisable() override { Note("Disable"); }
    void OnDestroy() override { Note("Destroy"); }
    void OnQuit() override { Note("Quit"); }
};

class ProbeTest : public GameTest {
public:
    ProbeTest();

    /// What has been noted since the last call, of the hooks listed, or of all.
    std::string Trace(std::string_view hooks = {});
    /// Runs `action` the first time `event` is noted.
    void On(std::string event, std::function<void(Probe&)> action) { actions[std::move(event)] = std::move(action); }

    std::vector<std::string> notes;
    std::map<std::string, std::function<void(Probe&)>> actions;
};

}  // namespace engine::test
