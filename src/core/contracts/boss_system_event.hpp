#pragma once

#include "util/prelude.hpp"

namespace kelbot {

/// How the boss announces its intro to the stage camera and the cut-in banner.
struct BossSystemEvent {
    enum class EventType { None, Intro };

    static void TriggerIntro(Ref<Transform> cameraCenterTransform, std::string bossName);

    EventType eventType = EventType::None;
    Ref<Transform> cameraCenterTransform;
    std::string bossName;
};

}  // namespace kelbot
