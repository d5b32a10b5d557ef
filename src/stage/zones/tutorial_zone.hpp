#pragma once

#include "core/contracts/tutorial_event_message.hpp"
#include "util/prelude.hpp"

namespace kelbot {

class Collider2DZone;

/// Sends a tutorial message when the hero enters or leaves an area.
class TutorialZone : public Component {
public:
    /// Both once-limits last as long as the zone's object; nothing is saved.
    enum class RepeatLimit { Infinity, OncePerPlayStage, OncePerSave };

    static void Describe(Type<TutorialZone>& type);

    void TriggerEvent() { TutorialEventMessage::Trigger(eventId); }

    Ref<Collider2DZone> zone;
    TutorialEventID eventId = TutorialEventID::Undefined;
    RepeatLimit repeatLimit = RepeatLimit::OncePerPlayStage;
    bool isEnter = true;
    bool isExit = false;

private:
    void OnFixedStep() override;
    bool IsArmed() const;

    bool lastSenced = false;
    bool stateEventFired = false;
};

}  // namespace kelbot
