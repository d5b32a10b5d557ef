#pragma once

#include <bitset>

#include "engine/engine.hpp"

namespace engine {
class Collider2D;
}

namespace drive {

using namespace engine;

/// Whether a collider belongs to a platform that travels, and so is no part of the terrain.
bool IsVehicle(const Collider2D& collider);

/// One step of a way through a stage.
struct Move {
    enum class Kind { Walk, Drop, Jump };

    Kind kind = Kind::Walk;
    /// Where the hero's feet are at its end.
    Vector2 to;
    float cost = 0;
};

/// The stage's ground as the test player sees it, in cells of half a unit, and the ways that the hero can take over
/// it. It is looked at lazily and then remembered, until `Forget` or until something that it saw breaks or goes, such
/// as a cap under the thrown robot.
class Terrain {
public:
    using Goal = FunctionRef<bool(Vector2 feet)>;

    void Forget();

    /// The cheapest way to a place that `isGoal`, which lies within `slack` of `towards`. None if all cost more than
    /// `maxCost`. From a vehicle, which is no ground, it begins with a jump.
    std::optional<std::vector<Move>> FindWay(Vector2 feet, bool fromVehicle, Vector2 towards, float slack, Goal isGoal,
                                             float maxCost = Math::Infinity);
    /// The place nearest to `feet` where he can stand, if there is one within a unit.
    std::optional<Vector2> Foothold(Vector2 feet);
    /// Whether feet there stand in or on something that hurts, such as spikes.
    bool Harms(Vector2 feet);
    /// Whether he can stand with his feet there.
    bool Bears(Vector2 feet);

private:
    static constexpr int rows = 192;
    struct Column {
        std::bitset<rows> solid;
        std::bitset<rows> harmful;
    };
    using Place = std::pair<int, int>;

    static Place PlaceOf(Vector2 feet);
    /// Forgets what it saw if any of that has broken or gone.
    void Refresh();
    const Column& ColumnAt(int x);
    bool Touches(std::bitset<rows> Column::*cells, Vector2 feet);
    bool CanStand(Vector2 feet);
    std::optional<Move> Fly(Move::Kind kind, Vector2 from, float aimX, float speed);
    std::vector<Move> MovesFrom(Vector2 feet, bool fromVehicle);

    std::map<int, Column> columns;
    /// What the columns were looked at from, by instance id.
    std::map<std::uint32_t, Ref<Collider2D>> seen;
    std::map<Place, std::vector<Move>> moves;
};

}  // namespace drive
