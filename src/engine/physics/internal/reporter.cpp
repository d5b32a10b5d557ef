#include "engine/physics/internal/reporter.hpp"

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

bool Hears(const Shape& shape, Hook hook) {
    return shape.family->HasHooks(HookBit(hook)) || shape.collider.GetObject().HasHooks(HookBit(hook));
}

/// Calls a hook on the components of a collider's object and of its body's.
void CallHook(const Collider2D& collider, Hook hook, FunctionRef<void(Component&)> call) {
    const auto callOn = [&](const SceneObject& object) {
        for (size_t i = 0; i < object.Components().size(); ++i) {
            Component& component = *object.Components()[i];
            if (component.IsRunning() && component.Overrides(hook)) Guarded(&component, [&] { call(component); });
        }
    };
    const Ref<Rigidbody2D> body = collider.AttachedBody();
    callOn(collider.GetObject());
    if (body && &body->GetObject() != &collider.GetObject()) callOn(body->GetObject());
}

void TellCollision(const Pair& pair, int side, Moment moment) {
    static constexpr std::array kHooks{&Component::OnCollisionEnter, &Component::OnCollisionStay,
                                       &Component::OnCollisionExit};
    const Collision2D collision = CollisionOf(pair, side, moment);
    CallHook(pair.shapes[side]->collider, HookFor(Touch::Solid, moment),
             [&](Component& component) { (component.*kHooks[static_cast<size_t>(moment)])(collision); });
}

void TellTrigger(const Pair& pair, int side, Moment moment) {
    static constexpr std::array kHooks{&Component::OnTriggerEnter, &Component::OnTriggerStay,
                                       &Component::OnTriggerExit};
    Collider2D& other = pair.shapes[1 - side]->collider;
    CallHook(pair.shapes[side]->collider, HookFor(Touch::Trigger, moment),
             [&](Component& component) { (component.*kHooks[static_cast<size_t>(moment)])(other); });
}

void Tell(const Pair& pair, Touch touch, Moment moment) {
    for (int side = 0; side < 2; ++side) {
        if (!Hears(*pair.shapes[side], HookFor(touch, moment))) continue;
        (touch == Touch::Solid ? TellCollision : TellTrigger)(pair, side, moment);
    }
}

b2Vec2 VelocityOf(const Shape& shape) { return shape.AttachedBody() ? shape.AttachedBody()->Velocity() : b2Vec2(0, 0); }

}  // namespace

void Reporter::Gather(World& world) {
    news.clear();
    world.SettlePairs([&](Pair& pair) {
        if (pair.current == pair.reported) {
            // Most pairs are grains at rest on each other, and nobody wants to hear of it.
            const Hook stay = HookFor(pair.current, Moment::Stay);
            if (!Hears(*pair.shapes[0], stay) && !Hears(*pair.shapes[1], stay)) return;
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
