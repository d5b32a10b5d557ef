// The cue `boss [HITS]`: enters the arena and fights by touch alone, to the end or until it has landed that many hits.

#include "character/health/damage_on_touch.hpp"
#include "character/health/health.hpp"
#include "character/input/kelbot_input_manager.hpp"
#include "enemy/boss/character_enemy_boss00.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "play/driver/player.hpp"
#include "player/hero/character_dodaz.hpp"

namespace drive {

using namespace kelbot;

namespace {

constexpr double longestFight = 150;
constexpr float runSpeed = 6.8f, jumpSpeed = 14.2f, gravity = 30;
/// In units a second, each second.
constexpr float acceleration = 120;
constexpr float reactionTime = 1.f / 60;
/// The hero's size with some room to spare.
constexpr Vector2 heroExtents{0.6f, 1.05f};
constexpr float heroMiddle = 0.9f;
constexpr float lookAhead = 0.7f, lookStep = 0.05f;
constexpr float likedDistance = 5;

float XOf(const SceneObject& object) { return object.GetTransform().Position().x; }

/// Keeps the hero out of harm's way. It knows what a player sees: the marks on the floor, and where each harmful thing
/// is and how it has just moved.
class Dodger {
public:
    Dodger(Player& player, const SceneObject& arena)
        : player(player),

          floor(arena.GetTransform().Position().y),
          left(XOf(*arena.FindChild("Entrance")) + 1),
          right(XOf(*arena.FindChild("Exit")) - 1) {}

    void Look();
    void Steer(float bossX);
    bool IsSafeToStand() const { return Danger({player.Feet().x, false}) == 0 && player.IsGrounded(); }

private:
    struct Hazard {
        Ref<Collider2D> collider;
        Vector2 center, extents, velocity;
    };
    struct Mark {
        float x, reach;
    };
    struct Plan {
        float x;
        bool jumps;
    };

    Vector2 MiddleAfter(Plan plan, float seconds) const;
    float AsideAfter(float x, float seconds) const;
    float Danger(Plan plan) const;

    Player& player;
    float floor, left, right;
    Vector2 feet, velocity;
    std::vector<Hazard> hazards;
    std::vector<Mark> marks;
};

void Dodger::Look() {
    feet = player.Feet();
    velocity = player.Velocity();
    const std::vector<Hazard> before = std::exchange(hazards, {});
    for (const DamageOnTouch* damage : FindComponents<DamageOnTouch>()) {
        Collider2D* collider = damage->GetComponent<Collider2D>();
        if (!collider || !collider->IsTrigger() || !damage->Enabled()) continue;
        if (!damage->TargetLayerMask.Contains(player.Hero().GetObject().Layer())) continue;
        // The transform, unlike the collider's bounds, moves in every frame.
        Hazard hazard{collider, collider->GetTransform().TransformPoint(collider->Offset()), collider->WorldBounds().extents, {}};
        const auto seen = std::ranges::find(before, hazard.collider, &Hazard::collider);
        if (seen != before.end()) hazard.velocity = (hazard.center - seen->center) / Time::Delta();
        hazards.push_back(hazard);
    }

    marks.clear();
    for (const SpriteRenderer* sprite : FindComponents<SpriteRenderer>()) {
        if (sprite->GetObject().Name() == "Strip") marks.push_back({XOf(sprite->GetObject()), sprite->size.x / 2 + 0.4f});
    }
}

Vector2 Dodger::MiddleAfter(Plan plan, float seconds) const {
    const float rise = (plan.jumps ? jumpSpeed : velocity.y) * seconds - gravity * seconds * seconds / 2;
    return {AsideAfter(plan.x, seconds), std::max(floor, feet.y + rise) + heroMiddle};
}

float Dodger::AsideAfter(float x, float seconds) const {
    // The stick moves him from the next frame on, so he keeps his speed for one; then he takes a moment to turn round
    // or get up to speed. He stops where he was heading.
    const float wanted = x == feet.x ? 0 : runSpeed * Math::Sign(x - feet.x);
    const float lag = std::min(seconds, reactionTime);
    const float speedUp = std::min(seconds - lag, std::abs(wanted - velocity.x) / acceleration);
    const float speed = Math::MoveTowards(velocity.x, wanted, acceleration * speedUp);
    const float reached =
        feet.x + velocity.x * lag + (velocity.x + speed) / 2 * speedUp + speed * (seconds - lag - speedUp);
    return (reached - x) * (feet.x - x) < 0 ? x : reached;
}

float Dodger::Danger(Plan plan) const {
    float danger = 0;
    for (const Mark& mark : marks) {
        if (std::abs(plan.x - mark.x) < mark.reach) danger += 1;
    }
    for (float seconds = lookStep; seconds < lookAhead; seconds += lookStep) {
        const Vector2 middle = MiddleAfter(plan, seconds);
        for (const Hazard& hazard : hazards) {
            const Vector2 gap = hazard.center + hazard.velocity * seconds - middle;
            const Vector2 reach = hazard.extents + heroExtents;
            if (std::abs(gap.x) < reach.x && std::abs(gap.y) < reach.y) danger += 2 - seconds;
        }
    }
    return danger;
}

void Dodger::Steer(float bossX) {
    Plan best{feet.x, false};
    float lowest = Math::Infinity;
    for (float x = left; x <= right; x += 0.25f) {
        // He stays on his side of the boss unless something drives him over.
        const float liked = bossX + likedDistance * Math::Sign(feet.x - bossX);
        const float effort = std::abs(x - feet.x) + 1.2f * std::abs(x - liked);
        for (const bool jumps : {false, true}) {
            if (effort >= lowest || (jumps && !player.IsGrounded())) continue;
            const float cost = effort + (jumps ? 15 : 0) + 50 * Danger({x, jumps});
            if (cost >= lowest) continue;
            lowest = cost;
            best = {x, jumps};
        }
    }
    player.SteerTo(best.x);
    if (best.jumps) player.PressJump();
}

void EnterArena(Player& player, const CharacterEnemyBoss00& boss) {
    const auto hasBegun = [&] { return boss.MainState() == CharacterEnemyBoss00::MainStateID::Battle; };
    if (hasBegun()) return;
    const Vector2 entrance = boss.GetObject().Parent()->GetTransform().Position();
    if (player.Feet().x < entrance.x) player.GoTo(entrance + Vector2(1.5f, 0));
    const auto walkIn = [&] { player.Walk(KelbotInputManager::IsGateOpen() ? 1 : 0); };
    if (!player.Keep(10, hasBegun, walkIn)) throw Error(Format("the fight did not begin at {0}", player.Feet()));
}

/// From its near edge, so as not to kick it about or leave it to the robot.
void SweepHoard(Player& player, float x) {
    const auto rest = [&] { player.Keep(1.5, [] { return false; }, [&] { player.Idle(); }); };
    player.Lift();
    rest();
    const float side = Math::Sign(player.Feet().x - x);
    for (const float offset : {3.f, 0.f, -2.f}) {
        player.RunTo(x + side * offset);
        rest();
    }
    player.Sweep();
}

}  // namespace

DRIVER_COMMAND(boss) {
    driver.Until([] { return KelbotInputManager::IsGateOpen(); }, 30, "the controls");
    driver.Play("ready btn_Jump");  // A fade-in still takes presses for a moment.
    Player& player = Player::Of(driver);
    const Ref<CharacterEnemyBoss00> boss = FindComponent<CharacterEnemyBoss00>();
    if (!boss) throw Error("there is no boss");
    EnterArena(player, *boss);

    const Ref<Health> health = boss->GetComponent<Health>();
    const int lifeToLeave = command.words.empty() ? 0 : std::max(0, health->CurrentHealth - 10 * command.Integer(0));
    const Ref<SceneObject> target = boss->GetObject().FindChild("Model/Facing/Figure/Body/Target");
    const float began = Time::Now();
    Dodger dodger(player, *boss->GetObject().Parent());
    while (health->CurrentHealth > lifeToLeave) {
        if (Time::Now() - began > longestFight) throw Error(Format("the boss still has {0} life", health->CurrentHealth));
        dodger.Look();
        if (target->ActiveSelf() && player.IsCarrying() && dodger.IsSafeToStand()) {
            player.Throw([&] { return target->GetTransform().Position().XY(); }, 1);
            continue;
        }
        player.Lift();
        dodger.Steer(XOf(boss->GetObject()));
        player.Frame();
    }
    player.Walk(0);
    Log::Message(Format("The fight took {0:F1} s, and left the hero {1} life", Time::Now() - began, player.Hero().health->CurrentHealth));
    if (lifeToLeave > 0) return;

    const float hoard = XOf(boss->GetObject());
    if (!player.Keep(5, [&] { return !boss; }, [&] { player.Idle(); })) throw Error("the boss did not burst");
    SweepHoard(player, hoard);
}

}  // namespace drive
