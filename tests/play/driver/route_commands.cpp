// `route`, and the cues that routes are made of. docs/content/stages.md explains them.

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/run/temp_data.hpp"
#include "enemy/base/character_enemy.hpp"
#include "engine/physics/physics_2d.hpp"
#include "play/driver/player.hpp"
#include "ui/hud/game_main_ui.hpp"
#include "util/layers/layer_masks.hpp"

namespace drive {

using namespace kelbot;

namespace {

// In throws. `smash` stops at this many; `defeat` allows twice as many, since it may have to take
// on several enemies in turn.
constexpr int maxThrows = 10;
// In seconds, for a single lift.
constexpr double liftPatience = 12;

Vector2 PointOf(const Command& command) { return {command.Number(0), command.Number(1)}; }

/// The player, once the opening sequence has given him the controls.
Player& Ready(Driver& driver) {
    Player& player = Player::Of(driver);
    const auto running = [] { return GameMainUI::GetInstance() && GameMainUI::GetInstance()->GetUpdateFlag(); };
    // After the goal the controls stay off for good, so waiting for them then could only run out
    // the 30 seconds.
    if (!player.HasArrived()) driver.Until(running, 30, "the controls");
    return player;
}

// `done` is asked before each throw, so nothing is thrown when it already holds, and it is asked
// again after the last one. With `most` at 10, a tenth throw that does it still counts; the error
// comes only when an eleventh would be needed. A failed lift ends it at once.
void ThrowUntil(Player& player, FunctionRef<bool()> done, FunctionRef<bool()> throwOnce, int most = maxThrows) {
    for (int throws = 0; !done(); ++throws) {
        if (throws == most) throw Error(Format("{0} throws from {1} did not do it", throws, player.Feet()));
        if (!throwOnce()) throw Error(Format("the robot could not be lifted at {0}", player.Feet()));
    }
}

}  // namespace

// `route [best] [SHARE]`: plays the cues in the file named after the active scene, then goes to
// the object "Goal" and fails unless that ends the stage.
DRIVER_COMMAND(route) {
    // One route serves a stage at all its difficulties.
    std::string name = Scenes::Active().name;
    for (const std::string_view suffix : {"_VeryHard", "_Hard"}) {
        if (name.ends_with(suffix)) name.resize(name.size() - suffix.size());
    }
    const std::string fileName = name + ".route";
    std::ifstream file(Runtime::ExecutableFolder() + "/fixtures/../play/routes/" + fileName);
    if (!file) throw Error("there is no " + fileName);

    // A share below 1 plays only the first part of the cues and leaves the hero where they end.
    Player& player = Ready(driver);
    // The flag stays on the player after a route, so an earlier `best` could otherwise carry over
    // into this one.
    player.playsBest = false;
    double share = 1;
    for (const std::string& word : command.words) {
        if (word == "best") {
            player.playsBest = true;
        } else {
            share = Node::Plain(word).AsDouble();
            // Asking for the range and negating it also turns away a NaN, which fails both
            // comparisons.
            if (!(share >= 0 && share <= 1)) throw Error("the share must be from 0 to 1");
        }
    }
    if (share < 1) {
        std::vector<std::string> lines;
        for (std::string line; std::getline(file, line);) lines.push_back(line);
        const auto isCue = [](const std::string& line) {
            const std::string_view text = Trim(line);
            return !text.empty() && !text.starts_with('#');
        };
        const auto cues = static_cast<double>(std::ranges::count_if(lines, isCue));
        std::string part;
        // Blank lines and `#` lines are passed on without being counted. With 7 cues and a share
        // of 0.5, `left` starts at 3: three cues bring it down to 0, and the fourth ends the loop
        // before it is added.
        for (int left = static_cast<int>(cues * share); const std::string& line : lines) {
            if (isCue(line) && left-- == 0) break;
            part += line + '\n';
        }
        std::istringstream stream(part);
        return driver.Play(stream, fileName);
    }
    driver.Play(file, fileName);
    player.GoTo(Driver::Require("Goal").GetTransform().Position());
    if (!player.HasArrived()) throw Error("the goal did not end the stage");
}

// `best CUE`: plays the rest of the line as a cue when `playsBest` is set, as `route best` does,
// and otherwise does nothing.
DRIVER_COMMAND(best) {
    if (Player::Of(driver).playsBest) driver.Play(command.Rest(0));
}

// `hard CUE`: plays the rest of the line at every difficulty above 0, so that one route file can
// hold cues that the lowest difficulty skips.
DRIVER_COMMAND(hard) {
    if (TempData::Instance()->Difficult() > 0) driver.Play(command.Rest(0));
}

DRIVER_COMMAND(greed) { Player::Of(driver).greed = command.Number(0); }

DRIVER_COMMAND(hurtshots) { Player::Of(driver).shots = command.Rest(0); }

DRIVER_COMMAND(fight) { Player::Of(driver).fights = Node::Plain(command.Word(0)).AsBool(); }

DRIVER_COMMAND(to) { Ready(driver).GoTo(PointOf(command)); }

DRIVER_COMMAND(run) { Ready(driver).RunTo(command.Number(0)); }

DRIVER_COMMAND(jump) {
    Player& player = Ready(driver);
    player.JumpTo([&] { return command.Number(0); });
    // The steering may leave him walking when he lands, and he would run on from there.
    player.Walk(0);
}

DRIVER_COMMAND(board) { Ready(driver).Board(PointOf(command)); }

DRIVER_COMMAND(ride) {
    Player& player = Ready(driver);
    // The vehicle does the moving: he only keeps to its middle until it has brought his feet
    // within 1.2 units of the point.
    const auto there = [&] { return Vector2::Distance(player.Feet(), PointOf(command)) < 1.2f; };
    if (!player.Keep(60, there, [&] { player.Idle(); })) throw Error(Format("the hero is at {0}", player.Feet()));
}

// `rise X Y`: jumps and steers for X until his feet are above Y. Unlike `jump` and `land` it does
// not stop the walk at the end, as he may still be in the air; the next cue has to steer or stop
// him.
DRIVER_COMMAND(rise) {
    Player& player = Ready(driver);
    const Vector2 top = PointOf(command);
    player.PressJump();
    if (!player.Keep(
            15, [&] { return player.Feet().y > top.y; }, [&] { player.SteerTo(top.x); })) {
        throw Error(Format("the hero is at {0}", player.Feet()));
    }
}

DRIVER_COMMAND(land) {
    Player& player = Ready(driver);
    player.Keep(
        15, [&] { return player.IsGrounded(); }, [&] { player.SteerTo(command.Number(0)); });
    player.Walk(0);
}

DRIVER_COMMAND(sweep) { Ready(driver).Sweep(); }

DRIVER_COMMAND(lift) {
    Player& player = Ready(driver);
    player.Lift();
    if (!player.Keep(
            liftPatience, [&] { return player.IsCarrying(); }, [&] { player.Idle(); })) {
        throw Error("the robot could not be lifted");
    }
}

// Goes through ThrowAtSwitch rather than Throw, so that the player remembers the switch and can
// renew it when it lapses.
DRIVER_COMMAND(throw) {
    if (!Ready(driver).ThrowAtSwitch(PointOf(command), liftPatience)) throw Error("the robot could not be lifted");
}

DRIVER_COMMAND(smash) {
    Player& player = Ready(driver);
    const Vector2 point = PointOf(command);
    // It is done once no platform collider covers the point. An enemy close by is dealt with
    // first, and such a throw uses up one of the ten as well.
    ThrowUntil(
        player, [&] { return !Physics2D::OverlapPoint(point, LayerMasks::Platforms()); },
        [&] { return player.Defend() || player.Throw([&] { return point; }, liftPatience); });
}

DRIVER_COMMAND(defeat) {
    Player& player = Ready(driver);
    const Vector2 point = PointOf(command);
    // `gone` sets this whenever it answers false, and ThrowUntil asks `gone` before each throw, so
    // it is not null when ThrowAt uses it.
    CharacterEnemy* enemy = nullptr;
    // He takes on the one nearest him first, as they come at him.
    const auto gone = [&] {
        // The place is clear when the living enemy nearest to the point is more than 8 units from
        // it, or there is none. Otherwise the target is the enemy nearest to the hero, unless that
        // one is itself more than 8 units from the point; then it is the guard.
        CharacterEnemy* guard = Player::EnemyNear(point);
        if (!guard || Vector2::Distance(guard->GetTransform().Position(), point) > 8) return true;
        enemy = Player::EnemyNear(player.Feet() + Vector2(0, 1));
        if (Vector2::Distance(enemy->GetTransform().Position(), point) > 8) enemy = guard;
        return false;
    };
    ThrowUntil(
        player, gone, [&] { return player.ThrowAt(*enemy, liftPatience); }, maxThrows * 2);
}

}  // namespace drive
