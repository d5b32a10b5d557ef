/*
 * Decides whether a collider belongs to a player or a platform, and finds a sensor by its tag. The
 * tests for a single collider hold the rules, and the tests over a span reuse them, so both always
 * agree on what counts.
 */
#include "character/filters/filters.hpp"

#include "character/actor/character_physics_2d.hpp"
#include "character/actor/character_utility.hpp"
#include "character/filters/filter_support.hpp"
#include "util/layers/layers.hpp"

namespace kelbot {

using namespace FilterSupport;

bool FilterTrigger2D::TryGetPlayerCharacter(const Collider2D* collision, CharacterPhysics2D*& character) {
    const Rigidbody2D* body = BodyOf(collision);
    // The tag is read from the body but the component from the collider, so the two lookups can
    // start at different objects.
    character = body && CheckTag::IsPlayerTag(*body) ? collision->GetComponent<CharacterPhysics2D>() : nullptr;
    return character != nullptr;
}

bool FilterTrigger2D::IsPlatform(const Collider2D* collision) {
    return collision && collision->GetObject().Layer() == LayerValues::Platforms;
}

bool FilterCollider2Ds::AnyPlayer(Colliders colliders) { return AnyPasses(FilterTrigger2D::TryGetPlayerCharacter, colliders); }

bool FilterCollider2Ds::AnyPlatform(Colliders colliders) { return std::ranges::any_of(colliders, FilterTrigger2D::IsPlatform); }

Physics2DSensorBase* Physics2DSensorUtil::FindByTag(const SceneObject* root, Physics2DSensorBase::Tag tag) {
    if (!root) return nullptr;
    auto& sensors = RunState<std::vector<Physics2DSensorBase*>>::Get();
    sensors.reserve(8);
    root->GetComponentsInChildren<Physics2DSensorBase>(sensors, Inactive::Include);
    const auto found = std::ranges::find(sensors, tag, &Physics2DSensorBase::sensorTag);
    // The pointer itself is copied out, so the caller holds nothing that points into the reused
    // list.
    return found == sensors.end() ? nullptr : *found;
}

}  // namespace kelbot
