/*
 * Carries a stage name to whoever subscribes to this message.
 */
#pragma once

#include "core/events/event_message_manager.hpp"

namespace kelbot {

struct StageClearEventMessage {
    static void Trigger(std::string stageName);

    std::string stageName;
};

}  // namespace kelbot
