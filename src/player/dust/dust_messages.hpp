#pragma once

#include "core/events/event_message_manager.hpp"

namespace kelbot {

class Dust;
class IDustCatcher;
class IDustSweeper;

// The pointers in these messages are good for the delivery only.

/// A message about one piece.
template <class Message>
struct DustPieceMessage {
    static void Trigger(Dust* dust) { EventMessageManager::Send(Message{{dust}}); }

    Dust* dust = nullptr;
};

/// The piece is `Normal` already, but its spawner has not moved it into the zone yet.
struct DustSpawnEventMessage : DustPieceMessage<DustSpawnEventMessage> {};
struct DustDespawnEventMessage : DustPieceMessage<DustDespawnEventMessage> {};
/// The new value is in the piece.
struct DustVisibleChangedEventMessage : DustPieceMessage<DustVisibleChangedEventMessage> {};

/// A message about a piece on its way into a nozzle.
template <class Message>
struct DustFlightMessage {
    static void Trigger(Dust* dust, IDustSweeper* sweeper) { EventMessageManager::Send(Message{{dust, sweeper}}); }

    Dust* dust = nullptr;
    /// Null when the flight fails or ends because the sweeper was destroyed.
    IDustSweeper* sweeper = nullptr;
};

struct DustStartSweptEventMessage : DustFlightMessage<DustStartSweptEventMessage> {};
struct DustSweptSuccessEventMessage : DustFlightMessage<DustSweptSuccessEventMessage> {};
struct DustSweptFailedEventMessage : DustFlightMessage<DustSweptFailedEventMessage> {};
/// The last message of every flight, however it went.
struct DustEndSweptEventMessage : DustFlightMessage<DustEndSweptEventMessage> {};

/// A sweeper or a catcher leaves play, and its pieces fall free. One of the two fields is set.
struct DustOwnerDeadEventMessage {
    static void Trigger(IDustSweeper* ownerSweeper);
    static void Trigger(IDustCatcher* ownerCatcher);
    /// Lets the pieces that were freed unsubscribe.
    static void Postprocess();

    /// The pieces that wait for the delivery to finish before they unsubscribe.
    static std::vector<Ref<Dust>>& willBeEndCatchedPostprocess();

    IDustSweeper* ownerSweeper = nullptr;
    IDustCatcher* ownerCatcher = nullptr;
};

struct DustOwnerDeadPostprocessEventMessage {
    static void Trigger() { EventMessageManager::Send(DustOwnerDeadPostprocessEventMessage{}); }
};

/// On the framework's bus. "DustGet" says that the hero's score has risen by one.
struct DustEvent {
    static void Trigger(std::string newName);

    std::string EventName;
};

}  // namespace kelbot
