#include "engine/physics/internal/reporter.hpp"

#include <optional>

#include "engine/physics/collider_2d.hpp"
#include "engine/physics/internal/body.hpp"
#include "engine/physics/internal/convert.hpp"
#include "engine/physics/rigidbody_2d.hpp"

namespace engine::physics {
namespace {

Hook HookFor(Touch touch, Moment moment) {
    const Hook enter = touch == Touch::Solid ? Hook::CollisionEnter : Hook::TriggerEnter;
    return static_cast<Hook>(static_cast<unsigned>(enter) + static_cast<unsigned>(moment));
}

/// The body's object, where that is not the collider's own.
const SceneObject* BodyObjectOf(const Shape& shape) { return shape.familyIsOwn ? nullptr : shape.family; }

bool Hears(const SceneObject* object, Hook hook) { return object && object->HasHooks(HookBit(hook)); }

bool Hears(const Shape& shape, Hook hook) {
    // Most colliders are on their body's object, which need not be asked twice, nor the collider read to tell.
    const SceneObject& own = shape.familyIsOwn ? *shape.family : shape.collider.GetObject();
    return own.HasHooks(HookBit(hook)) || (!shape.familyIsOwn && Hears(shape.family, hook));
}

/// Whether the side's body has changed since the pair was last told, so that the old body's object is to hear the
/// end of the pair and the new one its beginning.
bool Rehomed(const Pair& pair, int side) { return pair.toldBody[side].Get() != BodyObjectOf(*pair.shapes[side]); }

void CallOn(const SceneObject& object, Hook hook, FunctionRef<void(Component&)> call) {
    for (size_t i = 0; i < object.Components().size(); ++i) {
        Component& component = *object.Components()[i];
        if (component.IsRunning() && component.Overrides(hook)) Guarded(&component, [&] { call(component); });
    }
}

/// Tells one side, on the collider's object and on its body's.
void TellSide(Pair& pair, int side, Touch touch, Moment moment) {
    static constexpr std::array kCollisionHooks{&Component::OnCollisionEnter, &Component::OnCollisionStay,
                                                &Component::OnCollisionExit};
    static constexpr std::array kTriggerHooks{&Component::OnTriggerEnter, &Component::OnTriggerStay,
                                              &Component::OnTriggerExit};
    const Shape& shape = *pair.shapes[side];
    std::optional<Collision2D> collision;
    Moment builtAs = moment;
    // A body's object that comes in halfway hears of the pair as it is now.
    const auto tell = [&](const SceneObject* object, Moment told, Moment asOf) {
        const Hook hook = HookFor(touch, told);
        if (!Hears(object, hook)) return;
        const auto index = static_cast<size_t>(told);
        if (touch == Touch::Trigger) {
            Collider2D& other = pair.shapes[1 - side]->collider;
            return CallOn(*object, hook, [&](Component& component) { (component.*kTriggerHooks[index])(other); });
        }
        if (!collision || builtAs != asOf) {
            collision = CollisionOf(pair, side, asOf);
            builtAs = asOf;
        }
        CallOn(*object, hook, [&](Component& component) { (component.*kCollisionHooks[index])(*collision); });
    };

    const SceneObject* told = pair.toldBody[side].Get();
    tell(&shape.collider.GetObject(), moment, moment);
    if (moment == Moment::Exit) {
        pair.toldBody[side] = nullptr;
        return tell(told, Moment::Exit, Moment::Exit);
    }
    const SceneObject* body = BodyObjectOf(shape);
    if (told == body) return tell(body, moment, moment);
    pair.toldBody[side] = body;
    tell(told, Moment::Exit, Moment::Exit);
    tell(body, Moment::Enter, moment);
}

void Tell(Pair& pair, Touch touch, Moment moment) {
    for (int side = 0; side < 2; ++side) TellSide(pair, side, touch, moment);
}

b2Vec2 VelocityOf(const Shape& shape) { return shape.AttachedBody() ? shape.AttachedBody()->Velocity() : b2Vec2(0, 0); }

}  // namespace

void Reporter::Gather(World& world) {
    news.clear();
    world.SettlePairs([&](Pair& pair) {
        if (pair.current == pair.reported) {
            // Most pairs are grains at rest on each other, and nobody wants to hear of it.
            const Hook stay = HookFor(pair.current, Moment::Stay);
            if (!Hears(*pair.shapes[0], stay) && !Hears(*pair.shapes[1], stay) && !Rehomed(pair, 0) &&
                !Rehomed(pair, 1)) {
                return;
            }
        }
        news.push_back(&pair);
    });
}

void Reporter::Deliver() {
    for (Pair* pair : news) {
        if (!pair->removed) Report(*pair);
    }
    news.clear();
}

void Reporter::EndPairs(Shape& shape) {
    // An exit hook may put the shape back into the simulation, and then the rest of its pairs go on.
    while (shape.firstPair && shape.Parts().empty()) {
        Pair& pair = *shape.firstPair;
        PairTable::Remove(pair);
        if (&pair != inDelivery) ReportExit(pair);
    }
}

void Reporter::Report(Pair& pair) {
    if (pair.reported != pair.current) ReportExit(pair);
    if (pair.current == Touch::None) return;

    const Moment moment = std::exchange(pair.reported, pair.current) == Touch::None ? Moment::Enter : Moment::Stay;
    inDelivery = &pair;
    Tell(pair, pair.reported, moment);
    inDelivery = nullptr;
    if (pair.removed) ReportExit(pair);
}

void Reporter::ReportExit(Pair& pair) {
    if (pair.reported != Touch::None) Tell(pair, std::exchange(pair.reported, Touch::None), Moment::Exit);
}

Collision2D CollisionOf(const Pair& pair, int side, Moment moment) {
    const Shape& own = *pair.shapes[side];
    const Shape& other = *pair.shapes[1 - side];
    const float sign = side == 0 ? 1.0f : -1.0f;

    Collision2D collision;
    collision.collider = &own.collider;
    collision.otherCollider = &other.collider;
    collision.body = own.collider.AttachedBody();
    collision.otherBody = other.collider.AttachedBody();
    collision.relativeVelocity =
        FromSolver(moment == Moment::Enter ? sign * pair.impactVelocity : VelocityOf(other) - VelocityOf(own));
    if (moment == Moment::Exit) return collision;

    std::array<Manifold, std::tuple_size_v<decltype(collision.points)> / b2_maxManifoldPoints> manifolds;
    for (const Manifold& manifold : std::span(manifolds).first(World::ManifoldsOf(pair, manifolds))) {
        for (int i = 0; i < manifold.count; ++i) {
            collision.points[collision.pointCount++] = {FromSolver(manifold.points[i]),
                                                        FromSolver(-sign * manifold.normal), manifold.separations[i],
                                                        collision.collider, collision.otherCollider};
        }
    }
    return collision;
}

int Store(std::span<const Hit> hits, const ContactFilter2D& filter, std::span<Ref<Collider2D>> results) {
    size_t count = 0;
    for (const Hit& hit : hits) {
        if (count < results.size() && filter.Admits(hit.shape->collider)) results[count++] = &hit.shape->collider;
    }
    return static_cast<int>(count);
}

}  // namespace engine::physics
