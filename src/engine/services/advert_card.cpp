/*
 * Counts a card down in unscaled time and reports how it ended. `Open` sets the time, `OnFrame`
 * wears it away, and both running out and `CloseEarly` meet in `End`.
 */
#include "engine/services/advert_card.hpp"

#include "engine/engine.hpp"
#include "engine/services/service_screen.hpp"
#include "engine/widgets/image.hpp"
#include "engine/widgets/label.hpp"

namespace engine {

ENGINE_TYPE(AdvertCard, Component) { type.FIELD(countdown).FIELD(progress).OPERATION(CloseEarly); }

AdvertCard& AdvertCard::Open(float seconds) {
    AdvertCard& card = OpenServiceScreen("AdvertCard").RequireComponent<AdvertCard>();
    card.duration = card.timeLeft = seconds;
    card.ShowTimeLeft();
    return card;
}

void AdvertCard::OnFrame() {
    timeLeft -= Time::UnscaledDelta();
    if (timeLeft <= 0) End(true);
    ShowTimeLeft();
}

void AdvertCard::ShowTimeLeft() {
    // Rounded up and held at 1: 2.1 seconds left reads 3.
    countdown->text = std::to_string(std::max(1, static_cast<int>(std::ceil(timeLeft))));
    progress->SetFillAmount(duration > 0 ? timeLeft / duration : 0);
}

void AdvertCard::End(bool watched) {
    // Marked before the event is raised, so later frames or a handler's own call cannot raise it
    // again.
    if (!std::exchange(ended, true)) onEnded(watched);
}

}  // namespace engine
