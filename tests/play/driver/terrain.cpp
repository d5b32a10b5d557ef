/*
 * Plans a walker's way through a stage by testing his body against a lazily filled grid of solid
 * and harmful cells. `FindWay` searches from place to place, taking its steps from `MovesFrom`,
 * which simulates leaps with `Fly` and tests footing with `CanStand`. The grid, the steps worked
 * out from it and the colliders behind it are remembered together between calls. The public
 * queries call `Refresh` first, and the private helpers rely on that.
 */
#include "play/driver/terrain.hpp"

#include <queue>

#include "character/health/damage_on_touch.hpp"
#include "engine/physics/physics_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "util/layers/layer_masks.hpp"

namespace drive {
namespace {

constexpr float cell = 0.5f;

// The hero, as docs/content/reach.md measures him. A flight counts only if it works at both speeds.
constexpr float halfWidth = 0.4f;
constexpr float height = 1.85f;
constexpr float gravity = 30;
// With this gravity a jump peaks at 14.1² / 60, about 3.3 units.
constexpr float takeOffSpeed = 14.1f;
constexpr float slowSpeed = 6.4f;
constexpr float fastSpeed = 7.6f;
constexpr int furthestLeap = 14;

int CellOf(float coordinate) { return Math::FloorToInt(coordinate / cell); }

}  // namespace

bool IsVehicle(const Collider2D& collider) {
    const Ref<Rigidbody2D> body = collider.AttachedBody();
    const TypeInfo* platform = TypeInfo::Find("Physics2DMovingPlatform");
    return body && platform && body->GetObject().GetComponent(*platform);
}

void Terrain::Forget() {
    columns.clear();
    moves.clear();
    seen.clear();
}

void Terrain::Refresh() {
    const auto gone = [](const auto& entry) { return !entry.second || !entry.second->IsActiveAndEnabled(); };
    if (std::ranges::any_of(seen, gone)) Forget();
}

// A place is a crossing of grid lines, not a cell: feet at (3, 2) give (6, 4), between columns 5
// and 6 and on top of row 3.
Terrain::Place Terrain::PlaceOf(Vector2 feet) {
    return {Math::RoundToInt(feet.x / cell), Math::RoundToInt(feet.y / cell)};
}

// Only a newly added column is probed. The reference outlives later insertions into the map, but
// not `Forget`.
const Terrain::Column& Terrain::ColumnAt(int x) {
    const auto [entry, added] = columns.try_emplace(x);
    Column& column = entry->second;
    std::array<Ref<Collider2D>, 6> found;
    for (int y = 0; added && y < rows; ++y) {
        const Vector2 center = Vector2(x + 0.5f, y + 0.5f) * cell;
        // The box is smaller than the cell, so a collider that merely meets the cell's border does
        // not fill it.
        const int count =
            Physics2D::OverlapBox(center, Vector2::One * (cell * 0.6f), 0, found, kelbot::LayerMasks::Platforms());
        for (const Ref<Collider2D>& collider : std::span(found).first(count)) {
            if (collider->IsTrigger() || IsVehicle(*collider)) continue;
            seen.try_emplace(collider->InstanceId(), collider);
            column.solid[y] = true;
            // Harmful cells are solid too, so `Touches` on the solid cells also finds spikes.
            if (collider->GetComponent<kelbot::DamageOnTouch>()) column.harmful[y] = true;
        }
    }
    return column;
}

// The small lift keeps feet resting at 2.0 in row 4, clear of the ground in row 3. Rows outside
// the grid count as empty.
bool Terrain::Touches(std::bitset<rows> Column::*cells, Vector2 feet) {
    const int bottom = std::max(CellOf(feet.y + 0.01f), 0), top = std::min(CellOf(feet.y + height), rows - 1);
    for (int x = CellOf(feet.x - halfWidth); x <= CellOf(feet.x + halfWidth); ++x) {
        const std::bitset<rows>& column = ColumnAt(x).*cells;
        for (int y = bottom; y <= top; ++y) {
            if (column[y]) return true;
        }
    }
    return false;
}

bool Terrain::CanStand(Vector2 feet) {
    const auto [x, y] = PlaceOf(feet);
    if (y < 1 || y > rows || Touches(&Column::solid, feet)) return false;
    const auto bears = [&](const Column& column) { return column.solid[y - 1] && !column.harmful[y - 1]; };
    // Both columns beside the grid line must bear him, so half a foothold is refused.
    return bears(ColumnAt(x - 1)) && bears(ColumnAt(x));
}

bool Terrain::Bears(Vector2 feet) {
    Refresh();
    return CanStand(feet);
}

bool Terrain::Harms(Vector2 feet) {
    Refresh();
    // Under his middle only: he stands clear of spikes that his sides touch.
    const std::bitset<rows>& column = ColumnAt(CellOf(feet.x)).harmful;
    // Feet at 2.0 give row 3, so the ground under him and the cell that his feet are in are both
    // looked at.
    const int y = CellOf(feet.y - cell / 2);
    return y >= 0 && y + 1 < rows && (column[y] || column[y + 1]);
}

std::optional<Vector2> Terrain::Foothold(Vector2 feet) {
    Refresh();
    const auto [x, y] = PlaceOf(feet);
    // Height comes first: a spot two cells aside on the same level wins over one straight above.
    for (const int up : {0, 1, -1}) {
        for (const int aside : {0, 1, -1, 2, -2}) {
            if (const Vector2 place = Vector2(x + aside, y + up) * cell; CanStand(place)) return place;
        }
    }
    return {};
}

std::optional<Move> Terrain::Fly(Move::Kind kind, Vector2 from, float aimX, float speed) {
    constexpr float step = 1.f / 40, longest = 2.5f;
    Vector2 feet = from;
    float rise = kind == Move::Kind::Jump ? takeOffSpeed : 0;
    bool airborne = kind == Move::Kind::Jump;

    for (float time = 0; time < longest && feet.y > 0; time += step) {
        const Vector2 across{Math::MoveTowards(feet.x, aimX, speed * step), feet.y};
        // Against a wall he keeps his x and goes on moving vertically. The fall is capped at 18,
        // or 0.45 a step, which is less than a cell, so no row is skipped.
        const Vector2 next{Touches(&Column::solid, across) ? feet.x : across.x,
                           feet.y + std::max(rise - gravity * step / 2, -18.f) * step};
        // `across` needs its own test: `next` leaves out a blocked sideways step, so spikes met
        // from the side would pass for a plain wall.
        if (Touches(&Column::harmful, across) || Touches(&Column::harmful, next)) return {};
        if (!airborne && next.x == feet.x && Touches(&Column::solid, next)) return {};
        feet.x = next.x;
        rise -= gravity * step;

        if (!Touches(&Column::solid, next)) {
            feet.y = next.y;
            airborne = true;
        } else if (next.y > feet.y || !airborne) {
            rise = 0;
        } else {
            // The last free height is snapped down to the top of the ground: 2.2 becomes 2.0.
            const Vector2 landing{aimX, static_cast<float>(CellOf(feet.y + 0.01f)) * cell};
            if (std::abs(feet.x - aimX) > 0.05f || !CanStand(landing)) return {};
            // Time becomes the distance run meanwhile at the fast speed, which makes it comparable
            // with the cost of a walk.
            return Move{kind, landing, time * fastSpeed};
        }
    }
    return {};
}

std::vector<Move> Terrain::MovesFrom(Vector2 feet, bool fromVehicle) {
    std::vector<Move> found;
    const auto atEdge = [&](Vector2 place) {
        return !CanStand(place + Vector2(cell, 0)) || !CanStand(place - Vector2(cell, 0));
    };
    for (const float side : {-cell, cell}) {
        if (!fromVehicle && CanStand(feet + Vector2(side, 0)))
            found.push_back({Move::Kind::Walk, feet + Vector2(side, 0), cell});
    }

    const int x = PlaceOf(feet).first;
    const bool edge = !fromVehicle && atEdge(feet);
    if (!fromVehicle && !edge && x % 2 == 0) return found;  // One take-off a unit will do in the open.
    for (const Move::Kind kind : {Move::Kind::Jump, Move::Kind::Drop}) {
        for (int aside = -furthestLeap; aside <= furthestLeap && (edge || kind == Move::Kind::Jump); ++aside) {
            const float aimX = static_cast<float>(x + aside) * cell;
            std::optional<Move> move = Fly(kind, feet, aimX, slowSpeed);
            const std::optional<Move> fast = move ? Fly(kind, feet, aimX, fastSpeed) : std::nullopt;
            // Exact comparison works because each landing takes its x from `aimX` and its y from
            // the grid. The cost kept is that of the slow flight.
            if (!fast || fast->to != move->to) continue;
            // Long leaps and narrow landings are the risky ones.
            move->cost += 2 + (atEdge(move->to) ? 3 : 0) + std::max(std::abs(aimX - feet.x) - 4.5f, 0.f) * 3;
            // A 6 unit leap onto an edge has had 2 + 3 + 4.5 added to its flight cost.
            found.push_back(*move);
        }
    }
    return found;
}

std::optional<std::vector<Move>> Terrain::FindWay(Vector2 feet, bool fromVehicle, Vector2 towards, float slack,
                                                  Goal isGoal, float maxCost) {
    Refresh();
    struct Reached {
        float cost;
        Place from;
        Move by;
    };
    // Marks the start of a way. It can't be a real place, since `CanStand` needs a row of at least
    // 1.
    constexpr Place nowhere{-1, -1};
    std::map<Place, Reached> reached;
    using Candidate = std::pair<float, Place>;
    std::priority_queue<Candidate, std::vector<Candidate>, std::greater<>> open;

    const auto reach = [&](Place from, float costSoFar, const Move& move) {
        const Reached way{costSoFar + move.cost, from, move};
        if (way.cost > maxCost) return;
        const auto [entry, added] = reached.try_emplace(PlaceOf(move.to), way);
        if (!added && entry->second.cost <= way.cost) return;
        entry->second = way;
        // The estimate is the level distance left outside `slack`: from 12 to 20 with a slack of 2
        // it is 6. It must never exceed the true cost, or the first goal taken from the queue
        // might not be the cheapest.
        open.emplace(way.cost + std::max(std::abs(towards.x - move.to.x) - slack, 0.f), entry->first);
    };
    if (fromVehicle) {
        for (const Move& move : MovesFrom(feet, true)) {
            const float aside = std::abs(move.to.x - feet.x);
            // The grid leaves vehicles out, so a simulated flight can pass through the very deck
            // he stands on; near landings well below it are dropped.
            const bool throughDeck = aside < 2.5f && move.to.y < feet.y - 1;
            if (aside <= 4.5f && !throughDeck) reach(nowhere, 0, move);
        }
    } else if (const std::optional<Vector2> start = Foothold(feet)) {
        reach(nowhere, 0, {Move::Kind::Walk, *start, 0});
    }

    while (!open.empty()) {
        Place place = open.top().second;
        open.pop();
        // A place may be queued again when a cheaper way to it turns up. Older entries then read
        // the better record and improve nothing.
        const Reached here = reached.at(place);
        if (isGoal(here.by.to)) {
            std::vector<Move> way;
            for (; place != nowhere; place = reached.at(place).from) way.insert(way.begin(), reached.at(place).by);
            return way;
        }
        // Steps can be kept by place because ways on the ground run through exact grid points.
        // Those from a vehicle start anywhere and are not kept.
        if (!moves.contains(place)) moves[place] = MovesFrom(here.by.to, false);
        for (const Move& move : moves[place]) reach(place, here.cost, move);
    }
    return {};
}

}  // namespace drive
