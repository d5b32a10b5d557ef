/*
 * Script commands that feed touches, keys and screen sizes to the game, and run frames where it
 * must notice them. Named objects are tapped at the centre of their rectangle, and TakesTap asks
 * the game's own hit test whether a finger there would reach them. The ready command waits on that
 * test, and GoHome picks its next button by it. Monkey makes random input instead, and remembers
 * where its fingers are so that it can lift them there.
 */
#include <random>

#include "engine/input/input.hpp"
#include "engine/panels/panel.hpp"
#include "engine/widgets/canvas.hpp"
#include "engine/widgets/canvas_group.hpp"
#include "engine/widgets/control.hpp"
#include "engine/widgets/graphic.hpp"
#include "play/driver/driver.hpp"

namespace drive {
namespace {

/// Out of the way of the fingers that scripts number.
constexpr int kTapFinger = 1000;
constexpr double kPatience = 30;

Vector2 CentreOf(const SceneObject& object) {
    return Canvas::LocalToScreen(object)(RectTransform::RectOf(object).Center());
}

Vector2 PointToTap(const std::string& name) {
    Canvas::LayOutAll();
    // Panels are drawn over every scene, so a control of that name is what a finger would find first.
    if (const std::optional<Rect> control = Panel::FindOnScreen(name)) return control->Center();
    if (const SceneObject* object = FindObject(name)) return CentreOf(*object);
    throw Error("there is no active object '" + name + "'");
}

// The graphic hit at the centre must lie within the object, and the handler found there must be
// the object itself. So one that is covered, or whose child handles the tap, does not count, nor
// does a control that is switched off.
bool TakesTap(const SceneObject& object) {
    const Graphic* hit = PointerEvents::HitTest(CentreOf(object));
    const auto* control = object.GetComponent<Control>();
    return hit && hit->GetObject().IsWithin(object) && PointerEvents::HandlerAt(CentreOf(object)) == &object &&
           (!control || control->IsInteractable());
}

bool IsLeftVisible(SceneObject& object) {
    for (const SceneObject* above = &object; above; above = above->Parent()) {
        const auto* group = above->GetComponent<CanvasGroup>();
        if (group && group->Enabled() && group->alpha <= 0) return false;
    }
    return true;
}

/// Two fingers and a hand on the keys, which now and then lets the window lose its focus or quits the game. It has a
/// generator of its own, so that it leaves the game's draws alone.
class Monkey {
public:
    void Act(Driver& driver) {
        if (OnceIn(8000)) {
            driver.Restart();
            // The fingers are forgotten, not released: the game that they were pressed in is gone.
            fingers = {};
        } else if (OnceIn(600)) {
            // Input is let go while the window is away, and frames stop.
            Runtime::SetPaused(true);
            driver.Frames(1 + random() % 30);
            Runtime::SetPaused(false);
            fingers = {};
        }
        for (int id = 0; id < std::ssize(fingers); ++id) MoveFinger(id);
        if (OnceIn(12)) (OnceIn(2) ? InputFeed::PressKey : InputFeed::ReleaseKey)(kKeys[random() % kKeys.size()]);
    }

    void LetGo() {
        for (int id = 0; id < std::ssize(fingers); ++id) {
            if (fingers[id]) InputFeed::ReleasePointer(id, *fingers[id]);
        }
        for (const Key key : kKeys) InputFeed::ReleaseKey(key);
    }

private:
    // Repeats weight the draw: D and Space each come up twice in seven, the others once.
    static constexpr std::array kKeys{Key::A, Key::D, Key::D, Key::Space, Key::Space, Key::E, Key::Escape};

    bool OnceIn(unsigned times) { return random() % times == 0; }
    float Share() { return static_cast<float>(random() % 1000) / 1000; }
    Vector2 Anywhere() { return Vector2{Share(), Share()} * Screen::Size(); }

    /// Blind stabs would seldom find a button, so most presses look for one.
    Vector2 PressPoint() {
        Vector2 point = Anywhere();
        // Three presses in four draw up to 30 further points until one has a handler. If none is
        // found, the last point drawn is used.
        for (int tries = OnceIn(4) ? 0 : 30; tries > 0 && !PointerEvents::HandlerAt(point); --tries) point = Anywhere();
        return point;
    }

    void MoveFinger(int id) {
        std::optional<Vector2>& finger = fingers[id];
        if (!finger) {
            if (OnceIn(10)) InputFeed::PressPointer(id, finger.emplace(PressPoint()));
        } else if (OnceIn(6)) {
            InputFeed::ReleasePointer(id, *std::exchange(finger, std::nullopt));
        } else if (OnceIn(5)) {
            // This moves 15% of the way to a random point, so from x 100 towards 500 it goes to
            // 160, which makes a drag and not a leap.
            InputFeed::MovePointer(id, finger.emplace(Vector2::Lerp(*finger, Anywhere(), 0.15f)));
        }
    }

    // The same seed at the same frame repeats the same input, while a second monkey later in a run
    // differs: seed 1 at frame 500 starts from 1000503.
    std::mt19937_64 random{Runtime::Options().seed * 1000003 + Time::FrameCount()};
    std::array<std::optional<Vector2>, 2> fingers;
};

}  // namespace

ENGINE_REGISTRATION = Driver::AddShownTest(&IsLeftVisible);

DRIVER_COMMAND(tap) {
    const Vector2 point = PointToTap(command.Rest(0));
    if (!Rect({}, Screen::Size()).Contains(point)) throw Error(Format("it is off the screen, at {0}", point));
    InputFeed::PressPointer(kTapFinger, point);
    driver.Frames();
    InputFeed::ReleasePointer(kTapFinger, point);
    driver.Frames();
}

DRIVER_COMMAND(ready) {
    std::optional<Vector2> before;
    const auto isReady = [&] {
        const SceneObject* object = FindObject(command.Rest(0));
        const auto now = object && TakesTap(*object) ? std::optional(CentreOf(*object)) : std::nullopt;
        // It takes two checks in a row with the same centre, so a control that still slides is not
        // ready: centres at 300, 310, 310 pass on the third. The last test refuses two checks in a
        // row that both found nothing.
        return std::exchange(before, now) == now && now;
    };
    driver.Until(isReady, kPatience, "it to take a tap");
}

DRIVER_COMMAND(touch) {
    const int id = command.Integer(0);
    const std::string& action = command.Word(1);
    // Scripts count y from the top and the input from the bottom: on a screen 720 high, 100
    // becomes 620.
    const Vector2 point(command.Number(2), Screen::Height() - command.Number(3));
    if (action == "down") return InputFeed::PressPointer(id, point);
    if (action == "move") return InputFeed::MovePointer(id, point);
    if (action == "up") return InputFeed::ReleasePointer(id, point);
    throw Error("expected down, move or up");
}

DRIVER_COMMAND(key) {
    const Key key = ReadValue<Key>(Node::Plain(command.Word(1)));
    // The cast turns a negative value into a huge one, so one comparison refuses both ends of the
    // range.
    if (static_cast<unsigned>(key) >= kKeyCount) throw Error("there is no such key");
    if (command.Word(0) == "down") return InputFeed::PressKey(key);
    if (command.Word(0) == "up") return InputFeed::ReleaseKey(key);
    throw Error("expected down or up");
}

DRIVER_COMMAND(size) {
    if (command.Integer(0) < 1 || command.Integer(1) < 1) throw Error("the size must be above 0");
    Screen::SetSize(command.Integer(0), command.Integer(1));
    driver.Frames();
}

/// Of the ways that take a tap it takes the one it has taken least, so that no pair of them can hold it in a loop.
void GoHome(Driver& driver) {
    static constexpr std::array kWays{
        "AdvertClose", "ErrorOk", "SkipOk", "WebClose", "DialogClose", "OptionClose", "LanguageClose", "OtherClose",
        "DetailClose", "UnlockClose", "ItemsClose", "AchievementsClose", "DescriptionsClose", "Panel/Decline",
        "Panel/Confirm", "BackYes", "GoHome", "Choices/Exit", "ReviveNo", "GiveUp", "PauseButton", "Agree", "Terms", "Privacy",
        "TitleScreen/Start", "PageOn", "Current/Sheet/Finish", "TopButton", "BottomButton"};
    // The stage's button must take a tap, so the title screen with a dialog over it is not home
    // yet.
    const auto atHome = [] {
        if (Scenes::Active().name != "Title" || !Driver::IsShown("Home")) return false;
        return std::ranges::any_of(std::array{"Shown/Stage1/Play", "Shown/Stage1/Lock"}, [](const char* name) {
            const SceneObject* object = FindObject(name);
            return object && TakesTap(*object);
        });
    };
    std::array<int, kWays.size()> taken{};
    for (int step = 0; !atHome(); ++step) {
        // The limit counts steps, not frames: a step that taps runs over 20 frames, one that finds
        // nothing only waits.
        if (step > 120 * 60) throw Error("there is no way home");
        Canvas::LayOutAll();
        std::optional<std::size_t> way;
        for (std::size_t i = 0; i < kWays.size(); ++i) {
            const SceneObject* object = FindObject(kWays[i]);
            // The comparison is strict, so among ways taken equally often the earlier name in the
            // list wins.
            if (object && TakesTap(*object) && (!way || taken[i] < taken[*way])) way = i;
        }
        if (!way) {
            driver.Frames();
            continue;
        }
        ++taken[*way];
        // The point is kept because the press may take the object away before the finger lifts.
        const Vector2 point = CentreOf(*FindObject(kWays[*way]));
        InputFeed::PressPointer(kTapFinger, point);
        driver.Frames();
        InputFeed::ReleasePointer(kTapFinger, point);
        driver.Frames(20);
    }
}

DRIVER_COMMAND(home) { GoHome(driver); }

DRIVER_COMMAND(monkey) {
    Monkey monkey;
    for (int left = command.Integer(0); left > 0; --left) {
        monkey.Act(driver);
        driver.Frames();
    }
    // Whatever is still down would otherwise carry over into the script's next commands. Keys are
    // not tracked, so all of them are released, held or not.
    monkey.LetGo();
    driver.Frames(2);
}

}  // namespace drive
