#include <box2d/box2d.h>

#include "engine/physics/box_collider_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "support.hpp"

using namespace engine;

// The same heap of boxes in a bin, through the engine and in the bare solver. The bin's floor shakes, which keeps
// every box awake and the contacts changing.
namespace {

constexpr int boxCount = 1024;
/// For a while the heap keeps finding tighter packings, and each new record of touching pairs may grow the table of
/// pairs. Twenty seconds in it has settled, so that what is measured is the steady state.
constexpr int settlingSteps = 1000;
constexpr int measuredSteps = 1000;
constexpr float boxSize = 0.4f;

const Rect floorArea = Rect::FromCenter({0, -1}, {80, 2});
const std::array wallAreas{Rect::FromCenter({-33, 10}, {2, 24}), Rect::FromCenter({33, 10}, {2, 24})};

Vector2 PlaceOfBox(int index) {
    constexpr int perRow = 128;
    const int row = index / perRow;
    return {(index % perRow) * 0.49f - 31.5f + (row % 2) * 0.2f, 0.3f + row * 0.5f};
}

float FloorSpeed(int step) { return step / 10 % 2 ? 0.5f : -0.5f; }

void BoxesInBareSolver(benchmark::State& state) {
    b2World world({0, -30});
    const auto add = [&](b2BodyType type, const Rect& area) {
        b2BodyDef definition;
        definition.type = type;
        definition.position = {area.Center().x, area.Center().y};
        definition.angularDamping = 0.05f;
        b2Body* body = world.CreateBody(&definition);
        b2PolygonShape box;
        box.SetAsBox(area.width / 2, area.height / 2);
        body->CreateFixture(&box, 1 / (area.width * area.height))->SetFriction(PhysicsMaterial2D::DefaultFriction);
        return body;
    };
    b2Body* floor = add(b2_kinematicBody, floorArea);
    for (const Rect& wall : wallAreas) add(b2_staticBody, wall);
    for (int i = 0; i < boxCount; ++i) add(b2_dynamicBody, Rect::FromCenter(PlaceOfBox(i), {boxSize, boxSize}));

    int steps = 0;
    const auto step = [&] {
        floor->SetLinearVelocity({FloorSpeed(steps++), 0});
        world.Step(Time::FixedDelta(), 8, 3);
    };
    while (steps < settlingSteps) step();
    Measure(state, step);
}
BENCHMARK(BoxesInBareSolver)->Iterations(measuredSteps)->Unit(benchmark::kMicrosecond);

void BoxesInEngine(benchmark::State& state) {
    BenchRun run;
    const auto add = [](RigidbodyType2D type, const Rect& area) {
        SceneObject& object = SceneObject::Create();
        object.GetTransform().SetPosition(area.Center());
        object.AddComponent<BoxCollider2D>().SetSize(area.Size());
        Rigidbody2D& body = object.AddComponent<Rigidbody2D>();
        body.SetBodyType(type);
        return &body;
    };
    Rigidbody2D* floor = add(RigidbodyType2D::Kinematic, floorArea);
    for (const Rect& wall : wallAreas) add(RigidbodyType2D::Static, wall);
    std::vector<Rigidbody2D*> boxes;
    for (int i = 0; i < boxCount; ++i) {
        boxes.push_back(add(RigidbodyType2D::Dynamic, Rect::FromCenter(PlaceOfBox(i), {boxSize, boxSize})));
    }

    int steps = 0;
    const auto step = [&] {
        floor->SetVelocity({FloorSpeed(steps++), 0});
        run.runtime.Frame(0.02);
    };
    while (steps < settlingSteps) step();
    Measure(state, step);
    state.counters["asleep"] = std::ranges::count_if(boxes, &Rigidbody2D::IsSleeping);
}
BENCHMARK(BoxesInEngine)->Iterations(measuredSteps)->Unit(benchmark::kMicrosecond);

}  // namespace
