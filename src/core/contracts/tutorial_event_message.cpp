/*
 * Registers the tutorial events' names and texts, and announces an event by logging it and then
 * sending it.
 */
#include "core/contracts/tutorial_event_message.hpp"

#include "util/enums/enum_util.hpp"

namespace kelbot {

ENGINE_ENUM(TutorialEventID, Undefined, Jump, Throw, DestroyEnemy, BreakBlock, Shoot);

ENGINE_ENUM_TEXTS(TutorialEventID, EnumNameAttribute::kind, {Undefined, "(未設定)"}, {Jump, "jump"}, {Throw, "throw"}, {DestroyEnemy, "destroy"}, {BreakBlock, "break"}, {Shoot, "shoot"});

void TutorialEventMessage::Trigger(TutorialEventID eventId) {
    // Logged first, so the line is written even if a subscriber throws.
    Log::Message(Format("TutorialEventMessage:{0}({1})", eventId, EnumUtil::GetStringFromAttribute<EnumNameAttribute>(eventId)));
    EventMessageManager::Send(TutorialEventMessage{eventId});
}

}  // namespace kelbot
