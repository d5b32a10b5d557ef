/*
 * Announces that a sweeper or catcher has left play, then completes the release of its pieces in a
 * second step. Pieces wait in a list shared across the run until the message has been delivered,
 * because unsubscribing during delivery would change the subscribers being walked. `DustEvent`
 * goes out on a separate bus.
 */
#include "player/dust/dust_messages.hpp"

#include "core/events/qf_event_manager.hpp"
#include "player/dust/dust.hpp"

namespace kelbot {
namespace {

struct FreedPieces {
    FreedPieces() { list.reserve(256); }

    std::vector<Ref<Dust>> list;
};

}  // namespace

void DustOwnerDeadEventMessage::Trigger(IDustSweeper* ownerSweeper) {
    EventMessageManager::Send(DustOwnerDeadEventMessage{.ownerSweeper = ownerSweeper});
    Postprocess();
}

void DustOwnerDeadEventMessage::Trigger(IDustCatcher* ownerCatcher) {
    EventMessageManager::Send(DustOwnerDeadEventMessage{.ownerCatcher = ownerCatcher});
    Postprocess();
}

void DustOwnerDeadEventMessage::Postprocess() {
    std::vector<Ref<Dust>>& freed = willBeEndCatchedPostprocess();
    for (const Ref<Dust>& dust : freed) {
        // May be empty by now if the piece was destroyed while waiting. The call must not add to
        // this list, which could invalidate the loop.
        if (dust) dust->EndCatchedPostprocess();
    }
    freed.clear();
}

std::vector<Ref<Dust>>& DustOwnerDeadEventMessage::willBeEndCatchedPostprocess() {
    return RunState<FreedPieces>::Get().list;
}

void DustEvent::Trigger(std::string newName) { QFEventManager::TriggerEvent(DustEvent{std::move(newName)}); }

}  // namespace kelbot
