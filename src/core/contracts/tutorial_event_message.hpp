#pragma once

#include "core/events/event_message_manager.hpp"

namespace kelbot {

enum class TutorialEventID { Undefined, Jump, Throw, DestroyEnemy, BreakBlock, Shoot };

/// The hero has reached the place where a move is taught.
struct TutorialEventMessage {
    static void Trigger(TutorialEventID eventId);

    TutorialEventID eventId{};
};

}  // namespace kelbot
