/*
 * Picks the nearest visible hero out of a sensor's contacts, remembers when and where it was seen,
 * and copies both to the graph's blackboard. LookForHero updates the memory and PublishSighting
 * hands it on, so looking comes first in a step. When nobody is visible, the last time and place
 * stay as they were.
 */
#include "enemy/base/hero_sighting.hpp"

#include "character/actor/character_utility.hpp"
#include "character/sensors/physics_2d_sensor_base.hpp"
#include "engine/graph/blackboard.hpp"
#include "engine/physics/physics_2d.hpp"
#include "util/layers/layer_masks.hpp"
#include "util/layers/layers.hpp"

namespace kelbot {

void HeroSighting::LookForHero(Vector2 eye) {
    players.clear();
    playerSensor->GetCollidings(collidings, false);
    for (const Ref<Collider2D>& collider : collidings) {
        if (collider && CheckTag::IsPlayerTag(*collider)) players.push_back(collider);
    }

    float best = Math::Infinity;
    for (const Ref<Collider2D>& player : players) {
        const Vector2 position = player->GetTransform().Position();
        const float sqrDistance = (position - eye).SqrLength();
        // Tested before the linecast, so no ray is spent on a farther candidate: with visible
        // heroes at squared distances 9, 4 and 16, the third is skipped.
        if (sqrDistance >= best) continue;
        if (Physics2D::Linecast(eye, position, cacheRaycastHit, LayerMasks::PlayerSensorRaycast()) == 0) continue;
        // The first thing the ray meets must be on the player's layer; anything else hides the
        // candidate.
        if (cacheRaycastHit[0].collider->GetObject().Layer() != LayerValues::Player) continue;
        timeLastPlayerFound = Time::Fixed();
        positionLastPlayerFound = position;
        best = sqrDistance;
    }
}

void HeroSighting::PublishSighting(Blackboard* blackboard, FirstWrite firstWrite) {
    if (!blackboard) return;
    const auto publish = [&]<class T>(VariableRef<T>& variable, std::string_view name, const T& value) {
        if (!variable) {
            variable = blackboard->GetVariable<T>(name);
            // With NextStep a newly found variable is only bound here, and this value is not
            // written; the next call writes it.
            if (!variable || firstWrite == FirstWrite::NextStep) return;
        }
        variable.SetValue(value);
    };
    publish(bbvTimeLastPlayerFound, "TimeLastPlayerFound", timeLastPlayerFound);
    publish(bbvPositionLastPlayerFound, "PositionLastPlayerFound", Vector3(positionLastPlayerFound));
}

}  // namespace kelbot
