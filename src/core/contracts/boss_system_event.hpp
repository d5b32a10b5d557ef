#pragma once

#include "util/prelude.hpp"

namespace kelbot {

/// How the boss announces its intro to the stage camera and the cut-in banner.
struct BossSystemEvent {
    enum class EventType { None, Intro };

    /// Fills `instance` and sends a copy of it.
    static void TriggerIntro(Ref<Transform> cameraCenterTransform, std::string bossName);

    /// The last intro announced, for the rest of the run.
    static RunState<BossSystemEvent> instance;

    EventType eventType = EventType::None;
    Ref<Transform> cameraCenterTransform;
    std::string bossName;
};

}  // namespace kelbot
