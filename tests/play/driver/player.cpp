#include "play/driver/player.hpp"

#include "character/actor/character_physics_2d.hpp"
#include "character/controller/vantor_controller_physics_2d.hpp"
#include "character/controls/common_joy_stick.hpp"
#include "character/guns/projectile.hpp"
#include "character/health/health.hpp"
#include "core/save/kelbot_save.hpp"
#include "enemy/base/character_enemy.hpp"
#include "enemy/boss/character_enemy_boss00.hpp"
#include "enemy/plasma/character_enemy_plasma.hpp"
#include "enemy/rakka/character_enemy_rakka.hpp"
#include "enemy/zangai/character_enemy_zangai.hpp"
#include "enemy/zude/character_enemy_zude.hpp"
#include "engine/host/offscreen.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/physics_2d.hpp"
#include "engine/widgets/canvas.hpp"
#include "engine/widgets/rect_transform.hpp"
#include "player/dust/dust.hpp"
#include "player/dust/dust_manager.hpp"
#include "player/hero/character_dodaz.hpp"
#include "player/hero/character_dodaz_picker.hpp"
#include "player/robot/character_kelbot.hpp"
#include "stage/gimmicks/breakables/stage_gimmick_breakable_platform.hpp"
#include "stage/gimmicks/forces/weight_switch.hpp"
#include "stage/gimmicks/stage_gimmick_shutter.hpp"
#include "stage/signals/sensor_switch.hpp"
#include "stage/signals/signal_terminals.hpp"
#include "util/layers/layer_masks.hpp"
#include "util/layers/layers.hpp"

namespace drive {

using namespace kelbot;

namespace {

enum Finger { WalkFinger = 2000, AimFinger, JumpFinger };

constexpr const char* walkStick = "JoystickKnob";
constexpr const char* aimStick = "RightJoystickKnob";

constexpr Vector2 chest{0, 0.95f};
constexpr float vacuumReach = 2.3f;
constexpr float throwRange = 8;
/// In units a second.
constexpr float steadySwing = 1.5f;
constexpr int maxThrowsAtOne = 6;
/// He leaves dust this near a zap ball that is awake until it has gone.
constexpr float guardedDust = 3;

/// Puts a finger on an on-screen control; nothing when that is not shown.
std::optional<Vector2> Press(Finger finger, const char* control) {
    const SceneObject* object = FindObject(control);
    if (!object) return {};
    const Vector2 point = Canvas::LocalToScreen(*object)(RectTransform::RectOf(*object).Center());
    InputFeed::PressPointer(finger, point);
    return point;
}

void Release(Finger finger, std::optional<Vector2>& at) {
    if (at) InputFeed::ReleasePointer(finger, *std::exchange(at, std::nullopt));
}

/// A stick misses a finger that lands while it is covered, and drops one when the controls are taken away. Such a
/// finger is lifted, to be put down anew.
void ReleaseIfLost(Finger finger, std::optional<Vector2>& at, const char* control) {
    const auto pointer = std::ranges::find(Input::Pointers(), finger, &Pointer::id);
    if (!at || pointer == Input::Pointers().end() || pointer->wentUp) return;  // Its press is still on the way.
    const SceneObject* object = FindObject(control);
    const CommonJoyStick* stick = object ? object->GetComponent<CommonJoyStick>() : nullptr;
    if (!stick || !stick->IsTouch()) Release(finger, at);
}

/// Pausing the application cancels every pointer, as a window that loses its focus does.
constinit int pauses = 0;
ENGINE_PHASE(PauseChanged, CountPausesForThePlayer) { pauses += Runtime::IsPaused(); }

float FullTilt() { return Screen::Size().y * 0.15f; }

bool IsInSight(Vector2 from, Vector2 to) {
    std::array<RaycastHit2D, 4> hits;
    const int count = Physics2D::Linecast(from, to, hits, LayerMasks::Platforms());
    return std::ranges::all_of(std::span(hits).first(count),
                               [](const RaycastHit2D& hit) { return hit.collider->IsTrigger(); });
}

Bounds BoundsOf(const CharacterEnemy& enemy) {
    for (const Collider2D* collider : enemy.GetComponentsInChildren<Collider2D>()) {
        if (collider->IsActiveAndEnabled() && !collider->IsTrigger()) return collider->WorldBounds();
    }
    return {enemy.GetTransform().Position(), {}};
}

Vector2 CenterOf(const CharacterEnemy& enemy) { return BoundsOf(enemy).center; }

bool IsAlive(const CharacterEnemy& enemy) {
    const Health* health = enemy.GetComponent<Health>();
    return health && health->CurrentHealth > 0;
}

/// A stunned zap ball is harmless until it wakes, and a dozy block cannot be beaten at all: a throw at either is
/// wasted.
bool IsWorthAThrow(const CharacterEnemy& enemy) {
    if (dynamic_cast<const CharacterEnemyRakka*>(&enemy)) return false;
    const auto* plasma = dynamic_cast<const CharacterEnemyPlasma*>(&enemy);
    return !plasma || !plasma->IsStun();
}

/// Whether nothing firm lies within `depth` under a collider at `x`, so that breaking it there leaves a drop.
bool IsOverDrop(const Collider2D& collider, float x, float depth) {
    const Vector2 from(x, collider.WorldBounds().Min().y - 0.05f);
    std::array<RaycastHit2D, 4> hits;
    const int count = Physics2D::Linecast(from, from - Vector2(0, depth), hits, LayerMasks::Platforms());
    return std::ranges::none_of(std::span(hits).first(count), [&](const RaycastHit2D& hit) {
        return !hit.collider->IsTrigger() && hit.collider != &collider;
    });
}

/// Whether a thrown robot that hits it could come down on a platform that breaks and leaves a drop: a cap that only
/// holds dust over a floor is not worth sparing. He bounces off aside.
bool IsOverBreakable(const CharacterEnemy& enemy) {
    constexpr float drop = 2.5f;
    const Vector2 center = CenterOf(enemy);
    for (const float aside : {-2.f, 0.f, 2.f}) {
        std::array<RaycastHit2D, 4> hits;
        const Vector2 from = center + Vector2(aside, 0);
        const int count = Physics2D::Linecast(from, from - Vector2(0, 8), hits, LayerMasks::Platforms());
        const auto firm = std::ranges::find_if(std::span(hits).first(count),
                                               [](const RaycastHit2D& hit) { return !hit.collider->IsTrigger(); });
        if (firm != std::span(hits).first(count).end() &&
            firm->collider->GetComponentInParent<StageGimmickBreakablePlatform>() &&
            IsOverDrop(*firm->collider, from.x, drop))
            return true;
    }
    return false;
}

/// Whether a zap ball that is awake would see him with his feet there, and come for him.
bool WouldSee(const CharacterEnemy& enemy, Vector2 feet) {
    const auto* plasma = dynamic_cast<const CharacterEnemyPlasma*>(&enemy);
    return plasma && !plasma->IsStun() && plasma->settings &&
           Vector2::Distance(CenterOf(*plasma), feet + chest) < plasma->settings->playerSensorRadius + 0.5f;
}

/// Seconds until a stunned zap ball wakes; 0 for one that is awake.
float SecondsToWaking(const CharacterEnemyPlasma& plasma) {
    if (!plasma.IsStun() || !plasma.settings) return 0;
    return std::max(plasma.settings->stunTime - (Time::Fixed() - plasma.timeStateEnter), 0.f);
}

/// Whether a zap ball that is awake, or about to wake, is within `radius` of a point, or a wreck would wake as he came
/// for it. The others he takes on, or they come for him.
bool IsGuarded(Vector2 point, float radius) {
    constexpr float wreckMargin = 1, wakingSoon = 2;
    return std::ranges::any_of(CharacterEnemy::AllEnemies(), [&](const CharacterEnemy* enemy) {
        if (!IsAlive(*enemy)) return false;
        const float distance = Vector2::Distance(CenterOf(*enemy), point);
        if (const auto* wreck = dynamic_cast<const CharacterEnemyZangai*>(enemy))
            return wreck->State() == CharacterEnemyZangai::StateID::Idle && wreck->settings &&
                   distance < wreck->settings->playerSensorRange + wreckMargin;
        // A stunned one that wakes in less than this many seconds would be awake while he is still by the dust.
        const auto* plasma = dynamic_cast<const CharacterEnemyPlasma*>(enemy);
        return plasma && SecondsToWaking(*plasma) < wakingSoon && distance < radius;
    });
}

/// Whether dust lies in a boss's arena that he has not yet entered. Its gate shuts behind him, and the fight begins:
/// that dust waits for the fight's end.
bool IsInArenaAhead(Vector2 point, Vector2 feet) {
    const CharacterEnemyBoss00* boss = FindComponent<CharacterEnemyBoss00>();
    if (!boss || !boss->GetObject().Parent()) return false;
    const SceneObject& arena = *boss->GetObject().Parent();
    const SceneObject* entrance = arena.FindChild("Entrance");
    const SceneObject* exit = arena.FindChild("Exit");
    if (!entrance || !exit) return false;
    const float left = entrance->GetTransform().Position().x, right = exit->GetTransform().Position().x;
    return feet.x < left && point.x > left - 1 && point.x < right;
}

/// Where feet that press a plate stand.
Vector2 TopOf(const WeightSwitch& plate) {
    const Collider2D* collider = plate.GetComponent<Collider2D>();
    if (!collider) return plate.GetTransform().Position();
    const Bounds bounds = collider->WorldBounds();
    return {bounds.center.x, bounds.Max().y};
}

/// Whether a gate has been told to shut and its door is still on its way down.
bool IsShutting(const StageGimmickShutter& gate) {
    const SceneObject* door = gate.isOpen || !gate.animator ? nullptr : gate.animator->GetObject().FindChild("Door");
    return door && door->GetTransform().LocalScale().y < 0.99f;
}

/// Whether a gate that follows the plate's channel is shut.
bool IsShutBy(const WeightSwitch& plate) {
    if (!plate.signalEventSender) return false;
    const int channel = plate.signalEventSender->Channel();
    return std::ranges::any_of(FindComponents<StageGimmickShutter>(), [&](const StageGimmickShutter* gate) {
        const auto* receiver = gate->GetComponent<SignalEventReceiver>();
        return receiver && receiver->Channel() == channel && !gate->isOpen;
    });
}

}  // namespace

Player& Player::Of(Driver& driver) {
    Player& player = RunState<Player>::Get();
    if (player.sceneHandle != Scenes::Active().Handle()) {
        Release(WalkFinger, player.walkFinger);
        Release(AimFinger, player.aimFinger);
        Release(JumpFinger, player.jumpFinger);
        player = {};
        player.sceneHandle = Scenes::Active().Handle();
    }
    player.driver = &driver;
    return player;
}

CharacterDodaz& Player::Hero() const {
    CharacterDodaz* hero = CharacterDodaz::TryGetInstance();
    if (!hero) throw Error("there is no hero");
    return *hero;
}

Vector2 Player::Feet() const { return Hero().GetTransform().Position(); }
Vector2 Player::Velocity() const { return Hero().characterPhysics2D->controllerPhysics2d->GetVelocity(); }
bool Player::IsGrounded() const { return Hero().characterPhysics2D->controllerPhysics2d->State.IsGrounded(); }

bool Player::HasLanded() const {
    const Collider2D* vehicle = Vehicle();
    return IsGrounded() && Velocity().y - (vehicle ? vehicle->AttachedBody()->Velocity().y : 0) < 1;
}

bool Player::HasArrived() const {
    const SceneObject* goal = FindObject("Goal");
    const Component* finish = goal ? goal->GetComponent(*TypeInfo::Find("FinishLevel")) : nullptr;
    return finish && Reflected::Of(*finish).FindField("bGoal").Get<bool>();
}

Collider2D* Player::Vehicle() const {
    std::array<Ref<Collider2D>, 4> found;
    const int count = Physics2D::OverlapBox(Feet(), {0.7f, 0.5f}, 0, found, LayerMasks::Platforms());
    for (Collider2D* collider : std::span(found).first(count)) {
        if (!collider->IsTrigger() && IsVehicle(*collider)) return collider;
    }
    return nullptr;
}

void Player::Walk(int direction) {
    if (direction == 0) return Release(WalkFinger, walkFinger);
    Tilt(direction);
}

void Player::Tilt(int direction) {
    if (!walkFinger && direction != 0) walkFinger = Press(WalkFinger, walkStick);
    if (walkFinger) InputFeed::MovePointer(WalkFinger, *walkFinger + Vector2(direction * FullTilt(), 0));
}

void Player::SteerTo(float x) {
    const Collider2D* vehicle = Vehicle();
    const float drift = Velocity().x - (vehicle ? vehicle->AttachedBody()->Velocity().x : 0);
    const float shortfall = x - (Feet().x + drift * 0.075f);
    Tilt(std::abs(shortfall) < 0.15f ? 0 : shortfall > 0 ? 1 : -1);
}

void Player::PressJump() {
    if (jumpFinger) return;
    jumpFinger = Press(JumpFinger, "btn_Jump");
    jumpFramesLeft = 3;
}

void Player::Lift() {
    if (!aimFinger) aimFinger = Press(AimFinger, aimStick);
}

bool Player::IsCarrying() const {
    return Hero().picker->pickStateMachine.IsState(CharacterDodazPicker::PickState::Lifting);
}

void Player::Frame() {
    const int life = Hero().health->CurrentHealth;
    driver->Frames();
    if (std::exchange(pausesSeen, pauses) != pauses) {
        // The fingers were taken away by the pause; the next steps put them down again.
        walkFinger = aimFinger = jumpFinger = std::nullopt;
    }
    const bool dead = Hero().health->CurrentHealth <= 0 || Feet().y < -1;
    if (Hero().health->CurrentHealth < life) {
        Log::Message(Format("The hero is hurt at {0}", Feet()));
        if (!shots.empty() && !dead)
            RunState<Offscreen>::Get().Shot().WritePng(Format("{0}.hurt-{1}.png", shots, ++hurts));
    }
    ReleaseIfLost(WalkFinger, walkFinger, walkStick);
    ReleaseIfLost(AimFinger, aimFinger, aimStick);
    NotePlate();
    if (--jumpFramesLeft <= 0) Release(JumpFinger, jumpFinger);
    if (dead) {
        if (!shots.empty()) RunState<Offscreen>::Get().Shot().WritePng(shots + ".death.png");
        throw Error(Format("the hero died at {0}", Feet()));
    }
}

bool Player::Keep(double seconds, FunctionRef<bool()> done, FunctionRef<void()> act) {
    for (; seconds > 0 && !done(); seconds -= Runtime::FrameSeconds) {
        act();
        Evade();
        Frame();
    }
    return seconds > 0;
}

void Player::Evade() {
    // In seconds before the touch: a jump lifts his feet over a charger's back or a cannon's ball in a fifth of one.
    constexpr float warning = 0.3f, tooLate = 0.1f;
    // The top of his body, above his feet: a ball as high as his head still strikes him, and a jump clears it too.
    constexpr float height = 1.8f;
    if (jumpFinger || !HasLanded() || Hero().health->Invulnerable()) return;
    const Vector2 feet = Feet(), own = Velocity();
    // Whether it comes at him level, soon.
    const auto strikes = [&](const Bounds& body, Vector2 velocity) {
        const float side = Math::Sign(body.center.x - feet.x);
        const float gap = std::abs(body.center.x - feet.x) - body.extents.x - 0.36f;
        const float closing = (own.x - velocity.x) * side;
        if (closing < 2 || gap > closing * warning || gap < closing * tooLate) return false;
        const float y = body.center.y + velocity.y * std::max(gap, 0.f) / closing;
        return y - body.extents.y < feet.y + height && y + body.extents.y > feet.y + 0.2f &&
               std::abs(velocity.y) < std::abs(velocity.x);
    };
    bool threatened = false;
    Ref<CharacterEnemy> charger;
    for (CharacterEnemy* enemy : CharacterEnemy::AllEnemies()) {
        const auto* zude = dynamic_cast<const CharacterEnemyZude*>(enemy);
        if (zude && IsAlive(*zude) && zude->GetSpeedType() == ZudeSpeedType::AttackMode &&
            strikes(BoundsOf(*zude), zude->characterPhysics2D->controllerPhysics2d->GetVelocity())) {
            threatened = true;
            charger = enemy;
        }
    }
    // A cannon's ball is slow. A wreck's shards are quicker and burst every way, so that a jump only meets another.
    constexpr float quickestBall = 7;
    for (const Projectile* shot : FindComponents<Projectile>()) {
        const Collider2D* collider = shot->GetComponent<Collider2D>();
        if (shot->GetObject().Layer() != LayerValues::Projectiles || shot->Speed > quickestBall || !collider ||
            !shot->cachedRigidbody2D())
            continue;
        threatened |= strikes(collider->WorldBounds(), shot->cachedRigidbody2D()->Velocity());
    }
    if (!threatened || !IsInSight(feet + Vector2(0, 1.7f), feet + Vector2(0, 5))) return;
    Log::Message(Format("The hero jumps what comes at him at {0}", feet));
    // A charger that a wall behind him stops would stop under him: once it has passed below, he comes down on the side
    // that it came from, clear of it, where there is ground.
    const float from = charger ? Math::Sign(CenterOf(*charger).x - feet.x) : 0;
    const Vector2 waist = feet + Vector2(0, 0.8f);
    if (!charger || IsInSight(waist, waist - Vector2(from * 1.6f, 0))) return PressJump();
    JumpTo([&] {
        if (!charger || (CenterOf(*charger).x - Feet().x) * from > BoundsOf(*charger).extents.x) return Feet().x;
        const float clear = CenterOf(*charger).x + from * (BoundsOf(*charger).extents.x + 1.2f);
        const bool ahead = (clear - Feet().x) * from > 0;
        return ahead && terrain.Foothold({clear, feet.y}) && !terrain.Harms({clear, feet.y}) ? clear : Feet().x;
    });
}

void Player::StepOffEnemies(float towards) {
    const auto underfoot = [&]() -> std::optional<Bounds> {
        std::array<Ref<Collider2D>, 4> found;
        const int count =
            Physics2D::OverlapBox(Feet() - Vector2(0, 0.1f), {0.7f, 0.2f}, 0, found, LayerMasks::Enemies());
        for (const Collider2D* collider : std::span(found).first(count)) {
            if (!collider->IsTrigger()) return collider->WorldBounds();
        }
        return {};
    };
    // Whether he comes down on ground that bears him, beside the enemy.
    const auto landsSafely = [&](float x) {
        for (float drop = 0; drop < 9; drop += 0.5f) {
            if (terrain.Foothold({x, Feet().y - drop})) return true;
        }
        return false;
    };
    // A cannon or a wreck is safe to touch, but not to stand on.
    if (const std::optional<Bounds> enemy = underfoot()) {
        int away = towards > enemy->center.x ? 1 : -1;
        if (!landsSafely(enemy->center.x + away * (enemy->extents.x + 0.6f))) away = -away;
        Log::Message(Format("The hero steps off an enemy at {0}", Feet()));
        Keep(
            1, [&] { return !underfoot() && HasLanded(); }, [&] { Walk(away); });
        Walk(0);
    }
}

void Player::LeaveHarm(float towards) {
    if (!IsGrounded() || !terrain.Harms(Feet())) return;
    const float from = Feet().x, side = towards > from ? 1.f : -1.f;
    for (float reach = 0.5f; reach <= 4; reach += 0.5f) {
        for (const float way : {side, -side}) {
            const std::optional<Vector2> place = terrain.Foothold({from + way * reach, Feet().y});
            if (!place || terrain.Harms(*place)) continue;
            Log::Message(Format("The hero jumps out of harm at {0}", Feet()));
            JumpTo([x = place->x] { return x; });
            Walk(0);
            return;
        }
    }
}

void Player::Idle() {
    if (const Collider2D* vehicle = Vehicle()) return SteerTo(vehicle->WorldBounds().center.x);
    Walk(std::abs(Velocity().x) < 1.5f ? 0 : Velocity().x > 0 ? -1 : 1);  // Ice does not stop him by itself.
}

void Player::GoTo(Vector2 feet) {
    constexpr float patience = 20, longest = 120;
    const auto isThere = [&](Vector2 place) {
        return std::abs(place.x - feet.x) < 0.3f && std::abs(place.y - feet.y) < 0.8f;
    };
    const auto idle = [&] { Idle(); };
    const float began = Time::Now();
    terrain.Forget();

    Vector2 lastPlace = Feet();
    for (float lastWay = began, lastMoved = began; !HasArrived();) {
        if (Vector2::Distance(Feet(), lastPlace) > 4) {
            lastPlace = Feet();
            lastMoved = Time::Now();
        }
        if (Time::Now() - lastWay > patience) throw Error(Format("there is no way there from {0}", Feet()));
        if (Time::Now() - began > longest || Time::Now() - lastMoved > patience * 1.5f)
            throw Error(Format("the hero is stuck at {0}", Feet()));
        Keep(
            3, [&] { return HasLanded(); }, idle);
        StepOffEnemies(feet.x);
        LeaveHarm(feet.x);

        const auto way = terrain.FindWay(Feet(), Vehicle(), feet, 0, isThere);
        if (way && Follow(*way, true)) break;
        if (way) {
            lastWay = Time::Now();
        } else if (Time::Now() - lastWay > 2 && RenewSwitch()) {
            lastWay = lastMoved = Time::Now();
            terrain.Forget();
        } else if (!Fight(feet.x - Feet().x)) {
            Keep(
                Vehicle() ? 0.1 : 0.5, [] { return false; }, idle);
            if (!Vehicle() || Time::FrameCount() % 10 == 0) terrain.Forget();
        }
    }
    Walk(0);
    // Sent to a plate, he stays on it until it gives: a plate only counts a weight that it has borne for a moment.
    if (!HasArrived() && PlateUnder(Feet())) {
        constexpr double patience = 1;
        Keep(
            patience,
            [&] {
                const WeightSwitch* plate = PlateUnder(Feet());
                return !plate || SignalUtil::IsActive(plate->signal);
            },
            idle);
    }
}

bool Player::Follow(const std::vector<Move>& way, bool attentive) {
    for (std::size_t i = 0; i < way.size() && !HasArrived(); ++i) {
        const Vector2 before = Feet();
        // What he meant to stand on may have broken since he chose his way.
        if (!terrain.Bears(way[i].to)) return false;
        if (AwaitShutting(way[i], way.back().to)) return false;
        // From a vehicle he throws at what waits where he gets off, and at a zap ball that sees him, but leaves dust for
        // the ground. Knocked into spikes, he gets out first.
        if (attentive && IsGrounded() && !terrain.Harms(Feet()) &&
            (Fight(way.back().to.x - before.x, 3.5f, Feet()) ||
             (!Vehicle() && (FetchDust() || AwaitWaking(way[i].to) || AwaitClear(way[i]) || AwaitRobot(way[i]) ||
                             AwaitLanding(way[i])))))
            return false;
        if (!Make(way[i], i + 1 < way.size() ? &way[i + 1] : nullptr)) {
            Log::Message(Format("A move from {0} to {1} ended at {2}", before, way[i].to, Feet()));
            terrain.Forget();
            return false;
        }
    }
    return true;
}

bool Player::Make(const Move& move, const Move* next) {
    const auto level = [&] { return std::abs(Feet().y - move.to.y) < 0.7f; };
    const auto steer = [&] { SteerTo(move.to.x); };
    if (move.kind == Move::Kind::Walk) {
        // He runs on without braking when the next move goes the same way.
        const float onward = next ? next->to.x - move.to.x : 0;
        const auto passed = [&] {
            return (Feet().x - move.to.x) * Math::Sign(onward) > -0.15f && Velocity().x * onward >= 0;
        };
        const auto still = [&] { return std::abs(Feet().x - move.to.x) < 0.25f && std::abs(Velocity().x) < 2; };
        const bool made = onward == 0 ? Keep(1.5, still, steer) : Keep(1.5, passed, [&] { Walk(onward > 0 ? 1 : -1); });
        if (!made && level()) JumpTo([&] { return move.to.x; });  // Something low that the terrain does not show.
        return made && level();
    }

    if (move.kind == Move::Kind::Jump) {
        JumpTo([&] { return move.to.x; });
    } else if (Keep(
                   1.5, [&] { return !IsGrounded(); }, steer)) {
        Keep(
            4, [&] { return IsGrounded(); }, steer);
    }
    return level() && std::abs(Feet().x - move.to.x) < 0.8f;
}

void Player::RunTo(float x) {
    const auto there = [&] { return std::abs(Feet().x - x) < 0.3f || HasArrived(); };
    if (!Keep(20, there, [&] { SteerTo(x); })) throw Error(Format("the hero is stuck at {0}", Feet()));
    Walk(0);
}

void Player::JumpTo(FunctionRef<float()> x) {
    const auto steer = [&] { SteerTo(x()); };
    PressJump();
    Keep(
        0.25, [] { return false; }, steer);
    Keep(
        6, [&] { return HasLanded(); }, steer);
}

void Player::Board(Vector2 near) {
    Ref<Collider2D> vehicle;
    const auto distance = [&](const Collider2D& collider) { return collider.WorldBounds().SqrDistance(near); };
    const auto deck = [&](float seconds) {
        const Bounds bounds = vehicle->WorldBounds();
        return Vector2(bounds.center.x, bounds.Max().y) + vehicle->AttachedBody()->Velocity() * seconds;
    };
    const auto inReach = [&] {
        vehicle = nullptr;
        for (Collider2D* collider : FindComponents<Collider2D>()) {
            if (collider->IsTrigger() || !IsVehicle(*collider) || collider == Vehicle()) continue;
            if (!vehicle || distance(*collider) < distance(*vehicle)) vehicle = collider;
        }
        if (!vehicle) throw Error("there is no vehicle");
        const Vector2 now = deck(0) - Feet(), soon = deck(0.8f) - Feet();
        const float halfDeck = vehicle->WorldBounds().extents.x;
        const bool overhead = now.y > 0.5f && std::abs(now.x) < halfDeck + 0.6f;
        return IsGrounded() && !overhead && std::abs(soon.x) < std::clamp(halfDeck + 2.7f, 4.2f, 5.f) &&
               std::max(now.y, soon.y) < 2.2f && soon.y > -5;
    };
    const auto guard = [&] {
        if (!IsGrounded() || !Fight(0, 6)) Idle();
    };
    if (!Keep(30, inReach, guard)) throw Error(Format("no vehicle came within reach of {0}", Feet()));
    JumpTo([&] { return deck(0.1f).x; });
    const auto isAboard = [&] { return Vehicle() == vehicle; };
    if (!Keep(0.4, isAboard, [&] { SteerTo(deck(0.1f).x); }))
        throw Error(Format("the hero missed it, and is at {0}", Feet()));
    Walk(0);
}

bool Player::Throw(FunctionRef<Vector2()> target, double patience) {
    const auto isReady = [&] { return aimFinger && IsCarrying(); };
    const auto lift = [&] {
        Lift();
        Idle();
    };
    if (!Keep(patience, isReady, lift)) return false;

    const float pull = KelbotSave::Instance()->SystemData().ThrowType() == 1 ? 1 : -1;
    const auto robot = [&] { return Hero().kelbot()->GetTransform().Position().XY(); };
    const auto aim = [&] {
        Idle();
        if (aimFinger)
            InputFeed::MovePointer(AimFinger, *aimFinger + (target() - robot()).Normalized() * (pull * FullTilt()));
    };
    // The robot swings into his hands, and across when the aim turns him round. That speed would add to the throw.
    Vector2 hold = robot() - Feet();
    int stillFrames = 0;
    const auto isSteady = [&] {
        const Vector2 before = std::exchange(hold, robot() - Feet());
        stillFrames = Vector2::Distance(before, hold) < steadySwing * Runtime::FrameSeconds ? stillFrames + 1 : 0;
        return stillFrames > 6;
    };
    Keep(0.6, isSteady, aim);
    Release(AimFinger, aimFinger);
    Keep(
        0.5, [] { return false; }, [&] { Idle(); });
    terrain.Forget();
    return true;
}

bool Player::ThrowAt(CharacterEnemy& enemy, double patience) {
    const Ref<CharacterEnemy> target = &enemy;
    Vector2 aim = CenterOf(enemy);
    const auto lead = [&] {
        if (!target) return aim;
        const Vector2 center = CenterOf(*target);
        const float flight = Vector2::Distance(center, Feet() + chest) / Hero().picker->throwingPower;
        return aim = center +
                     Vector2(target->characterPhysics2D->controllerPhysics2d->GetVelocity().x * flight * 0.7f, 0.1f);
    };
    return Throw(lead, patience);
}

bool Player::ThrowAtSwitch(Vector2 target, double patience) {
    lastSwitch = SwitchThrow{Feet(), target};
    return Throw([&] { return target; }, patience);
}

bool Player::AwaitShutting(const Move& move, Vector2 to) {
    constexpr float reach = 5, backCost = 60;
    const Vector2 here = Feet();
    const float side = Math::Sign(to.x - here.x);
    for (StageGimmickShutter* gate : FindComponents<StageGimmickShutter>()) {
        const Vector2 at = gate->GetTransform().Position();
        if (!IsShutting(*gate) || (at.x - here.x) * side < 0 || (to.x - at.x) * side < 0 ||
            std::abs(at.y - here.y) > reach)
            continue;
        // Where he could come back from, he goes on and sees.
        const std::optional<Vector2> start = terrain.Foothold(here);
        const auto isBack = [&](Vector2 feet) { return start && Vector2::Distance(feet, *start) < 0.6f; };
        if (!start || terrain.FindWay(move.to, false, *start, 0, isBack, backCost)) return false;
        Log::Message(Format("The hero sees the gate at {0} shut, from {1}", at, here));
        const Ref<StageGimmickShutter> shutting = gate;
        Keep(
            1, [&] { return !shutting || !IsShutting(*shutting); }, [&] { Idle(); });
        terrain.Forget();
        return true;
    }
    return false;
}

const WeightSwitch* Player::PlateUnder(Vector2 feet) {
    constexpr float halfPlate = 1, above = 0.4f;
    if (!plates) {
        plates.emplace();
        for (WeightSwitch* plate : FindComponents<WeightSwitch>()) plates->push_back(plate);
    }
    for (const Ref<WeightSwitch>& plate : *plates) {
        const Vector2 top = plate ? TopOf(*plate) : Vector2();
        if (plate && std::abs(feet.x - top.x) < halfPlate && std::abs(feet.y - top.y) < above) return plate.Get();
    }
    return nullptr;
}

void Player::NotePlate() {
    const WeightSwitch* plate = renewing ? nullptr : PlateUnder(Feet());
    if (!plate || !SignalUtil::IsActive(plate->signal)) return;
    // Pressing the same plate again is no new switch: its renewals go on counting.
    const Vector2 top = TopOf(*plate);
    if (!lastSwitch || !lastSwitch->plate || Vector2::Distance(lastSwitch->target, top) > 0.5f)
        lastSwitch = SwitchThrow{Feet(), top, 0, true};
}

bool Player::RenewSwitch() {
    constexpr int mostRenewals = 4;
    if (!lastSwitch || renewing || lastSwitch->renewals >= mostRenewals) return false;
    const Vector2 target = lastSwitch->target;
    const bool plate = lastSwitch->plate;
    const auto isThere = [&](const SensorSwitch* sensor) {
        return Vector2::Distance(sensor->GetTransform().Position(), target) < 1.5f;
    };
    const auto pressed = [&] {
        const WeightSwitch* one = PlateUnder(target);
        return one && SignalUtil::IsActive(one->signal);
    };
    // A plate that has let its gate shut again, now that nobody stands on it.
    const auto lapsed = [&](const WeightSwitch* one) {
        return Vector2::Distance(TopOf(*one), target) < 0.5f && !SignalUtil::IsActive(one->signal) && IsShutBy(*one);
    };
    if (plate ? std::ranges::none_of(FindComponents<WeightSwitch>(), lapsed)
              : std::ranges::none_of(FindComponents<SensorSwitch>(), isThere))
        return false;
    ++lastSwitch->renewals;
    Log::Message(plate ? Format("The plate at {0} is stood on again", target)
                       : Format("The switch at {0} is thrown at again, from {1}", target, lastSwitch->from));
    renewing = true;
    try {
        GoTo(lastSwitch->from);
    } catch (...) {
        renewing = false;
        throw;
    }
    renewing = false;
    if (plate) {
        Keep(2, pressed, [&] { Idle(); });
    } else {
        Throw([&] { return target; }, 12);
    }
    return true;
}

CharacterEnemy* Player::EnemyNear(Vector2 point) {
    CharacterEnemy* nearest = nullptr;
    for (CharacterEnemy* enemy : CharacterEnemy::AllEnemies()) {
        if (!IsAlive(*enemy)) continue;
        if (!nearest || (CenterOf(*enemy) - point).SqrLength() < (CenterOf(*nearest) - point).SqrLength())
            nearest = enemy;
    }
    return nearest;
}

bool Player::IsBreakableFoothold(Vector2 feet) {
    std::array<Ref<Collider2D>, 4> found;
    const int count = Physics2D::OverlapBox(feet - Vector2(0, 0.1f), {0.7f, 0.2f}, 0, found, LayerMasks::Platforms());
    return std::ranges::any_of(std::span(found).first(count), [&](const Collider2D* collider) {
        const Health* health = collider->IsTrigger() ? nullptr : collider->GetComponentInParent<Health>();
        // What lies on the ground only leaves a step down when it breaks.
        return health && !health->InvulnerableAlways && IsOverDrop(*collider, feet.x, 0.5f);
    });
}

bool Player::AwaitRobot(const Move& move) {
    constexpr double patience = 2;
    const CharacterKelbot* robot = Hero().kelbot();
    if (!robot || !robot->PickableIsThrown() || !IsBreakableFoothold(move.to)) return false;
    Log::Message(Format("The hero waits at {0} for the robot, before he steps on what breaks", Feet()));
    Keep(
        patience, [&] { return !Hero().kelbot() || !Hero().kelbot()->PickableIsThrown(); }, [&] { Idle(); });
    return true;
}

bool Player::Fight(float heading, float guard, std::optional<Vector2> bound) {
    // The robot rolls back to him from a hit, and would break what he stands on over a drop.
    if (Time::Now() < unarmedUntil || IsBreakableFoothold(Feet())) return false;
    CharacterEnemy* target = nullptr;
    float nearest = throwRange;
    for (CharacterEnemy* enemy : CharacterEnemy::AllEnemies()) {
        if (!fights || !IsAlive(*enemy) || enemy->GetComponent<Health>()->InvulnerableAlways ||
            !IsWorthAThrow(*enemy) || IsOverBreakable(*enemy))
            continue;
        // A zap ball is never beaten, only stunned: one that sees him he stuns as often as it wakes.
        if (enemy->enemyTag.find("Boss") != std::string::npos ||
            (throwsAt[enemy->InstanceId()] >= maxThrowsAtOne && !WouldSee(*enemy, Feet())))
            continue;
        const Vector2 offset = CenterOf(*enemy) - (Feet() + chest);
        if (offset.Length() < throwRange * 2) Lift();
        const bool inTheWay = (offset.x * heading > 0 && std::abs(offset.y) < 5) || offset.Length() < guard ||
                              (bound && WouldSee(*enemy, *bound));
        if (!inTheWay || offset.Length() >= nearest || !IsInSight(Feet() + Vector2(0, 1.3f), CenterOf(*enemy)))
            continue;
        target = enemy;
        nearest = offset.Length();
    }
    if (!target) return false;
    ++throwsAt[target->InstanceId()];
    if (ThrowAt(*target, 2.5)) return true;
    // The robot is not at hand: he goes on rather than stand and wait in reach of it.
    Log::Message(Format("The hero goes on without the robot from {0}", Feet()));
    unarmedUntil = Time::Now() + 3;
    return false;
}

bool Player::Defend() {
    // As far as a zap ball sees him.
    constexpr float near = 5.5f;
    return Fight(0, near);
}

bool Player::AwaitWaking(Vector2 to) {
    constexpr float clearance = 2.2f, pace = 5;
    for (CharacterEnemy* enemy : CharacterEnemy::AllEnemies()) {
        const auto* plasma = dynamic_cast<const CharacterEnemyPlasma*>(enemy);
        if (!plasma || !plasma->IsStun() || !plasma->settings) continue;
        const Vector2 center = CenterOf(*plasma);
        const float from = Feet().x, side = Math::Sign(to.x - from);
        const bool onTheWay = (center.x - from) * side > -clearance && (to.x - center.x) * side > -clearance;
        if (!onTheWay || std::abs(center.y - (Feet().y + chest.y)) > 2.5f) continue;
        const float awake = SecondsToWaking(*plasma);
        if (awake > (std::abs(center.x - from) + clearance) / pace + 0.3f) continue;

        const Ref<CharacterEnemy> ball = enemy;
        const auto woken = [&] { return !ball || !plasma->IsStun(); };
        const auto standClear = [&] {
            const float offset = Feet().x - CenterOf(*ball).x;
            if (std::abs(offset) < clearance + 1 && terrain.Foothold(Feet() + Vector2(Math::Sign(offset), 0)))
                return Walk(offset < 0 ? -1 : 1);
            Idle();
        };
        Lift();
        Keep(awake + 1, woken, standClear);
        Walk(0);
        return true;
    }
    return false;
}

bool Player::AwaitClear(const Move& move) {
    // He gives each enemy this long, in seconds, and then goes on anyway.
    constexpr float patience = 4, margin = 1.2f, backOff = 4;
    const Vector2 from = Feet();
    // Waiting where he stands must be safe: on firm ground, not on a cap over a pit.
    std::array<RaycastHit2D, 2> below;
    const int count =
        Physics2D::Linecast(from + Vector2(0, 0.2f), from - Vector2(0, 0.5f), below, LayerMasks::Platforms());
    if (std::ranges::any_of(std::span(below).first(count), [](const RaycastHit2D& hit) {
            return hit.collider->GetComponentInParent<StageGimmickBreakablePlatform>() != nullptr;
        }))
        return false;
    const float rise = move.kind == Move::Kind::Walk ? 2.2f : 4;
    const Bounds path = Bounds::FromMinMax(
        Vector3(std::min(from.x, move.to.x) - margin, std::min(from.y, move.to.y) - margin, 0),
        Vector3(std::max(from.x, move.to.x) + margin, std::max(from.y, move.to.y) + rise + margin, 0));
    // Only a drifting zap ball passes by itself; the others come for him, or stay where they are. Once one is after
    // him, or on him, waiting helps nothing.
    const auto drifts = [](const CharacterEnemy& one) {
        const auto* plasma = dynamic_cast<const CharacterEnemyPlasma*>(&one);
        return plasma && IsAlive(*plasma) && plasma->State() == CharacterEnemyPlasma::StateID::Normal;
    };
    for (CharacterEnemy* enemy : CharacterEnemy::AllEnemies()) {
        const Ref<CharacterEnemy> threat = enemy;
        const auto clear = [&] {
            if (!threat || !drifts(*threat)) return true;
            const Bounds now = BoundsOf(*threat);
            return std::abs(now.center.x - path.center.x) > now.extents.x + path.extents.x ||
                   std::abs(now.center.y - path.center.y) > now.extents.y + path.extents.y;
        };
        if (waitedFor[enemy->InstanceId()] >= patience || clear() ||
            Vector2::Distance(CenterOf(*enemy), from + chest) < 2.5f)
            continue;

        const float began = Time::Now();
        const auto standBack = [&] {
            const float offset = Feet().x - CenterOf(*threat).x;
            if (std::abs(offset) < backOff && terrain.Foothold(Feet() + Vector2(Math::Sign(offset), 0)))
                return Walk(offset < 0 ? -1 : 1);
            Idle();
        };
        Log::Message(Format("The hero waits at {0} for the enemy at {1}", from, CenterOf(*enemy)));
        Lift();
        Keep(1, clear, standBack);
        Walk(0);
        waitedFor[enemy->InstanceId()] += Time::Now() - began;
        return true;
    }
    return false;
}

bool Player::AwaitLanding(const Move& move) {
    // He gives a foe below him, by where he comes down, this long in seconds, and then goes down anyway.
    constexpr float patience = 6, near = 3, drop = 1;
    if (move.to.y > Feet().y - drop) return false;
    for (CharacterEnemy* enemy : CharacterEnemy::AllEnemies()) {
        const Ref<CharacterEnemy> foe = enemy;
        const auto waits = [&] {
            return foe && IsAlive(*foe) && Vector2::Distance(CenterOf(*foe), move.to + chest) < near;
        };
        if (!waits() || CenterOf(*enemy).y > Feet().y - drop || enemy->enemyTag.find("Boss") != std::string::npos ||
            enemy->GetComponent<Health>()->InvulnerableAlways || waitedFor[enemy->InstanceId()] >= patience)
            continue;
        const float began = Time::Now();
        if (IsWorthAThrow(*enemy) && throwsAt[enemy->InstanceId()] < maxThrowsAtOne &&
            IsInSight(Feet() + Vector2(0, 1.3f), CenterOf(*enemy))) {
            Log::Message(Format("The hero throws from {0} at the enemy at {1} below", Feet(), CenterOf(*enemy)));
            ++throwsAt[enemy->InstanceId()];
            ThrowAt(*enemy, 3);
        } else {
            Log::Message(Format("The hero waits at {0} for the enemy at {1} below", Feet(), CenterOf(*enemy)));
            Lift();
            Keep(1, [&] { return !waits(); }, [&] { Idle(); });
        }
        waitedFor[enemy->InstanceId()] += Time::Now() - began;
        return true;
    }
    return false;
}

void Player::Sweep() {
    terrain.Forget();
    while (!HasArrived() && (Fight(0) || FetchDust())) {
    }
    Walk(0);
}

bool Player::FetchDust() {
    const auto wanted = [&](const Dust& dust) {
        const auto givenUp = dustGivenUp.find(dust.InstanceId());
        const Vector2 at = dust.GetTransform().Position();
        return dust.CanSweep() && (givenUp == dustGivenUp.end() || Vector2::Distance(at, givenUp->second) > 1) &&
               !IsGuarded(at, guardedDust) && !IsInArenaAhead(at, Feet());
    };
    const DustManager::DustList nearest = DustManager::Instance()->GetNearests(Feet() + chest, 1, greed, wanted);
    if (nearest.empty()) return false;
    const Ref<Dust> dust = nearest.front();
    const Vector2 spot = dust->GetTransform().Position();

    const auto reaches = [&](Vector2 feet) {
        return Vector2::Distance(feet + chest, spot) < vacuumReach && IsInSight(feet + chest, spot);
    };
    const auto reachesJumping = [&](Vector2 feet) {
        return reaches(feet) || (reaches(feet + Vector2(0, 3)) && IsInSight(feet + chest, feet + Vector2(0, 5)));
    };
    const Vector2 home = terrain.Foothold(Feet()).value_or(Feet());
    const float detour = greed * 3 + 4;
    auto way = terrain.FindWay(Feet(), false, spot, vacuumReach, reaches, detour);
    if (!way) way = terrain.FindWay(Feet(), false, spot, vacuumReach, reachesJumping, detour);

    if (way && terrain.FindWay(
                   way->back().to, false, home, 0, [&](Vector2 feet) { return feet == home; }, detour * 3)) {
        // A zap ball that would see him there he stuns first, from where he stands; and the thrown robot may yet break
        // what he would step on.
        if (Fight(0, 0, way->back().to) || std::ranges::any_of(*way, [&](const Move& move) { return AwaitRobot(move); }))
            return true;
        // One that is out of his reach from here he leaves the dust to, for now, where it lies below him or on a cap
        // over a drop: there he could not get away from it.
        if ((way->back().to.y < Feet().y - 0.5f || IsBreakableFoothold(way->back().to)) &&
            std::ranges::any_of(CharacterEnemy::AllEnemies(), [&](const CharacterEnemy* enemy) {
                return IsAlive(*enemy) && WouldSee(*enemy, way->back().to);
            }))
            return false;
        Follow(*way, false);
        const auto taken = [&] { return !dust || !dust->CanSweep(); };
        if (const float x = Feet().x; !taken() && !reaches(way->back().to)) JumpTo([x] { return x; });
        if (Keep(1, taken, [&] { Idle(); })) return true;
        // It may only have been rolling.
        if (Vector2::Distance(dust->GetTransform().Position(), spot) > 0.5f) return true;
    }
    Log::Message(Format("The dust at {0} is given up, from {1}", spot, Feet()));
    for (const Dust* near : DustManager::Instance()->GetNearests(spot, 100, 0.7f))
        dustGivenUp[near->InstanceId()] = near->GetTransform().Position();
    if (dust) dustGivenUp[dust->InstanceId()] = dust->GetTransform().Position();
    return true;
}

}  // namespace drive
