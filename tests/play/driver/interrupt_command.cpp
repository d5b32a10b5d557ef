#include "engine/input/input.hpp"
#include "play/driver/driver.hpp"

namespace drive {
namespace {

/// Thrown by an interruption after which the rest of the lead-in has nothing to act on. It is no `std::exception`, so
/// that it passes the driver's handling of failed lines.
struct LeadInLeft {};

/// What befalls the game in the middle of things. `offset` varies how long a loss of focus lasts.
std::function<void()> Interruption(Driver& driver, const std::string& kind, int offset) {
    if (kind == "away") {
        return [&driver, offset] {
            Runtime::SetPaused(true);
            driver.Frames(1 + offset % 30);
            Runtime::SetPaused(false);
            // Play that comes back from a loss of focus comes back paused, as a player would want it.
            driver.Frames(30);
            if (Driver::IsShown("Resume")) driver.Play("ready Resume\ntap Resume\n");
        };
    }
    if (kind == "turn") return [] { Screen::SetSize(720, 1280); };
    if (kind == "back") {
        return [&driver] {
            InputFeed::PressKey(Key::Escape);
            driver.Frames();
            InputFeed::ReleaseKey(Key::Escape);
            throw LeadInLeft();
        };
    }
    if (kind == "quit") {
        return [&driver] {
            driver.Restart();
            throw LeadInLeft();
        };
    }
    throw Error(UnknownName("interruption", kind, {"away", "turn", "back", "quit"}));
}

}  // namespace

/// `interrupt KINDS FIRST LAST STEP SETUP > LEAD-IN`, where KINDS are some of away, turn, back and quit apart by
/// commas, and SETUP and LEAD-IN are commands apart by `|`. For each kind and each offset from FIRST to LAST frames,
/// from home, it plays SETUP and then LEAD-IN, and at that offset into LEAD-IN the window loses its focus for a
/// moment, or turns to portrait, or the back key is pressed, or the game quits and starts again. After a loss of
/// focus or a turn LEAD-IN must still run to its end; after the others the rest of it is left. Either way the game
/// must then get home, with no error logged.
DRIVER_COMMAND(interrupt) {
    const int first = command.Integer(1), last = command.Integer(2), step = std::max(command.Integer(3), 1);
    std::string setup, leadIn;
    std::string* part = &setup;
    for (std::size_t i = 4; i < command.words.size(); ++i) {
        const std::string& word = command.words[i];
        if (word == ">") {
            part = &leadIn;
        } else {
            *part += word == "|" ? "\n" : (part->empty() || part->back() == '\n' ? "" : " ") + word;
        }
    }
    if (part != &leadIn) throw Error("expected '>' before the lead-in");

    for (const std::string& kind : Split(command.Word(0), ',')) {
        int offsets = 0, landed = 0;
        for (int offset = first; offset <= last; offset += step, ++offsets) {
            GoHome(driver);
            // What a lead-in that was left logged must not end the next one's waits.
            driver.SkipLogged();
            driver.Play(setup);
            driver.InterruptIn(offset, Interruption(driver, kind, offset));
            try {
                driver.Play(leadIn);
            } catch (const LeadInLeft&) {
            } catch (const Error& error) {
                throw Error(Format("{0}, {1} frames into the lead-in: {2}", kind, offset, error.what()));
            }
            landed += !driver.CancelInterruption();
            Screen::SetSize(1280, 720);
            driver.Frames();
            GoHome(driver);
        }
        fmt::print("interrupt {}: {} offsets, {} of them inside the lead-in\n", kind, offsets, landed);
    }
}

}  // namespace drive
