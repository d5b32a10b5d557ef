/*
 * Bin works out one layout that both benchmarks share, so the same piece places, walls and floor
 * speeds go into each. BareBox2D makes bodies straight from it, while BinScene turns it into scene
 * text that DustFrame loads and then fills through a spawner. Both run the same number of settling
 * steps before Measure starts. The iteration count is fixed too, so both are timed over the same
 * stretch of the floor's swing.
 */
#include <box2d/box2d.h>

#include "character/movement/character_physics_2d_horizontal_movement.hpp"
#include "engine/graph/graph_owner.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/render/render_scene.hpp"
#include "player/dust/character_dodaz_sweeping.hpp"
#include "player/dust/character_kelbot_sweeping.hpp"
#include "player/dust/dust_manager.hpp"
#include "player/dust/dust_processes.hpp"
#include "player/dust/dust_spawner2.hpp"
#include "support.hpp"

using namespace kelbot;

// A bin of dust, all of it in view, through the game and in the bare solver. The floor shakes, which keeps every piece
// awake. The hero and the robot sweep from a pillar in the middle, and what they take is dropped in again beside them.
// DustFrame should take at most 1.5 times as long as BareBox2D at the two larger sizes.
namespace {

constexpr int rows = 8;
constexpr float spacing = 0.55f;
constexpr int settlingSteps = 150;
constexpr int measuredSteps = 300;

struct Bin {
    explicit Bin(int pieces) : pieces(pieces) {}

    // Odd pieces go to the right of the pillar and even ones to the left, each side filled column
    // by column, eight high, with every other row shifted by 0.2. Index 19 gives 19 / 2 = 9, so
    // row 1 and column 1: x = 1.5 + 0.3 + 0.55 + 0.2 = 2.55 and y = 0.85. Index 18 is its mirror
    // image at x = -2.55.
    Vector2 PlaceOfPiece(int index) const {
        const int row = index / 2 % rows, column = index / 2 / rows;
        const float x = pillar.XMax() + 0.3f + column * spacing + (row % 2) * 0.2f;
        return {index % 2 ? x : -x, 0.3f + row * spacing};
    }

    int pieces;
    // The order of these members matters: they are initialised as declared, and the half width,
    // floor and walls are each computed from members above them.
    Rect pillar{-1.5f, 0, 3, 3};
    // Both divisions are whole-number ones. 256 pieces make 128 a side and 16 columns, so the half
    // width is 1.5 + 0.5 + 16 * 0.55 = 10.8, and the last column, at 10.25 at most, still fits.
    float halfWidth = pillar.XMax() + 0.5f + pieces / 2 / rows * spacing;
    // The top of the floor lies at y = 0. It reaches 1 beyond the outer face of each side wall, so
    // its swing opens no gap there.
    Rect floor = Rect::FromCenter({0, -1}, {2 * halfWidth + 4, 2});
    std::array<Rect, 3> walls{pillar, Rect(-halfWidth - 1, 0, 1, 12), Rect(halfWidth, 0, 1, 12)};
};

// Ten steps to the left, then ten to the right, so the floor swings without drifting away.
float FloorSpeed(int step) { return step / 10 % 2 ? 0.5f : -0.5f; }

void BareBox2D(benchmark::State& state) {
    const Bin bin(static_cast<int>(state.range(0)));
    b2World world({0, -30});
    // Returns the fixture because callers need both it, for friction and bounce, and its body.
    const auto add = [&](b2BodyType type, const Rect& area, float edgeRadius = b2_polygonRadius) {
        b2BodyDef definition;
        definition.type = type;
        definition.position = {area.Center().x, area.Center().y};
        definition.fixedRotation = true;
        b2PolygonShape box;
        box.SetAsBox(area.width / 2, area.height / 2);
        // Box2D keeps a rounded skin around a polygon. A large radius on a tiny box makes a nearly
        // round piece. It must be set before CreateFixture, which clones the shape.
        box.m_radius = edgeRadius;
        return world.CreateBody(&definition)->CreateFixture(&box, 1);
    };
    b2Body* floor = add(b2_kinematicBody, bin.floor)->GetBody();
    for (const Rect& wall : bin.walls) add(b2_staticBody, wall);
    // As in "Dust/Puff".
    for (int i = 0; i < bin.pieces; ++i) {
        // i * 7 % 11 goes through 0 to 10 in a scattered order, so sizes vary from 0.85 to 1.15
        // and are the same in every run. Piece 3 gives 21 % 11 = 10 and so 1.15.
        const float scale = 0.85f + 0.03f * (i * 7 % 11);
        b2Fixture* piece =
            add(b2_dynamicBody, Rect::FromCenter(bin.PlaceOfPiece(i), Vector2::One * 0.08f * scale), 0.19f * scale);
        // Rotation is fixed, so the piece keeps this tilt for good.
        piece->GetBody()->SetTransform(piece->GetBody()->GetPosition(), 45 * Math::Deg2Rad);
        piece->SetFriction(0.85f);
        piece->SetRestitution(0.25f);
        piece->GetBody()->SetGravityScale(0.7f);
        piece->GetBody()->SetLinearDamping(0.8f);
    }

    int steps = 0;
    const auto step = [&] {
        floor->SetLinearVelocity({FloorSpeed(steps++), 0});
        world.Step(Time::FixedDelta(), 8, 3);
    };
    while (steps < settlingSteps) step();
    Measure(state, step);
}
BENCHMARK(BareBox2D)->Arg(256)->Arg(1024)->Arg(4096)->Iterations(measuredSteps)->Unit(benchmark::kMicrosecond);

// The text passes through fmt, so a literal brace is written twice; the single pair left in the
// stage text takes the zoom, which grows with the bin.
std::string BinScene(const Bin& bin) {
    const auto block = [](const char* name, const char* bodyType, const Rect& area) {
        return fmt::format(
            "- {{name: {}, layer: Platforms, position: [{}, {}], components: "
            "[Rigidbody2D: {{bodyType: {}}}, BoxCollider2D: {{size: [{}, {}]}}]}}\n",
            name, area.Center().x, area.Center().y, bodyType, area.width, area.height);
    };
    std::string scene = fmt::format(R"(
- use: Stages/Parts/CameraRig
  set:
    Follow/CameraControllerFollowPlayerBehaviour.zoom: {}
    Initialize/CameraControllerInitializeBehaviour.startTransform: Start
- components:
    - KelbotInputManager
    - LevelManager:
        PlayerPrefabs: [!asset Characters/Dodaz]
        CurrentCheckPoint: Start
        LevelBounds: {{min: [-999, -999], max: [999, 999]}}
- {{name: Start, position: [1, 3.05], components: [CheckPoint]}}
# As in a stage, where the vacuums and the picker find the display at once.
- {{name: Display, components: [GameMainUI: {{enabled: false}}]}}
- {{use: Dust/One, name: Refill, position: [0, 7], set: {{DustSpawner2Settings: {{burstCount: 0}}}}}}
)",
                                    bin.halfWidth * 0.6f);
    scene += block("Floor", "Kinematic", bin.floor);
    for (const Rect& wall : bin.walls) scene += block("Wall", "Static", wall);
    return scene;
}

void DustFrame(benchmark::State& state) {
    BenchRun run;
    const Bin bin(static_cast<int>(state.range(0)));
    LoadSceneText(BinScene(bin));
    DustPreprocess::Initialize();
    // Neither the hero nor the robot has an entry of its own in the scene text, so a few frames
    // run before they are looked up.
    for (int i = 0; i < 5; ++i) run.runtime.Frame(0.02);

    auto& hero = *FindComponent<CharacterDodazSweeping>();
    auto& robot = *FindComponent<CharacterKelbotSweeping>();
    // With his behaviour tree stopped, the robot's movement is zeroed and his sweeping permitted
    // by hand, so that he stays at his place and sweeps.
    robot.RequireComponent<BehaviourTreeOwner>().StopBehaviour();
    robot.RequireComponent<CharacterPhysics2DHorizontalMovement>().SetHorizontalMove(0);
    robot.PermitAbility(true);
    auto& floor = FindObject("Floor")->RequireComponent<Rigidbody2D>();
    auto& refill = FindObject("Refill")->RequireComponent<DustSpawner2>();
    const auto drop = [&](Vector2 position) {
        refill.GetTransform().SetPosition(position);
        refill.SpawnInsideOfZone();
    };
    for (int i = 0; i < bin.pieces; ++i) drop(bin.PlaceOfPiece(i));

    const DustManager& registry = *DustManager::Instance();
    DrawList list;
    int steps = 0;
    const auto step = [&] {
        floor.SetVelocity({FloorSpeed(steps++), 0});
        // At most one piece comes back per step, so the count lags for a while if several are
        // taken at once. The line above has already advanced `steps`, so the sides alternate,
        // starting on the right.
        if (registry.CountInWorld() < bin.pieces) drop({steps % 2 ? 2.5f : -2.5f, 5});
        run.runtime.Frame(0.02);
        // Building the draw list is part of the timed step here; the bare solver has no
        // counterpart to it.
        RenderScene::Current().Draw(list);
    };
    while (steps < settlingSteps) step();
    Measure(state, step);
    // These totals also hold what was swept during the settling steps.
    state.counters["hero swept"] = hero.dustTotalStockCount;
    state.counters["robot swept"] = robot.dustTotalStockCount;
    state.counters["in view"] = registry.CountInScreen();

    // With no flight starting or ending, nothing should allocate.
    hero.dustSweepPerSecond = robot.dustSweepPerSecond = 0;
    // Lets flights that are already under way end before allocations are counted.
    for (int i = 0; i < settlingSteps; ++i) step();
    const std::size_t before = AllocationCount();
    for (int i = 0; i < 50; ++i) step();
    state.counters["steady allocations"] = static_cast<double>(AllocationCount() - before) / 50;
}
BENCHMARK(DustFrame)->Arg(256)->Arg(1024)->Arg(4096)->Iterations(measuredSteps)->Unit(benchmark::kMicrosecond);

}  // namespace
