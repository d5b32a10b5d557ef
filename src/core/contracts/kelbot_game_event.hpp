#pragma once

#include "core/events/qf_event_manager.hpp"

namespace kelbot {

/// The flow of a stage, on the framework's bus: "Load", "GameStart" and "Goal".
struct KelbotGameEvent {
    static void Trigger(std::string newName);

    std::string EventName;
};

}  // namespace kelbot
