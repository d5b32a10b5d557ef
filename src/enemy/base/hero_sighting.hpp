#pragma once

#include "engine/graph/variable.hpp"
#include "engine/physics/contacts.hpp"
#include "util/prelude.hpp"

namespace engine {
class Blackboard;
}  // namespace engine

namespace kelbot {

class Physics2DSensorBase;

/// A base of the enemy kinds that tell their graph when and where they last saw the hero.
class HeroSighting {
public:
    /// Its contacts are the candidates for a sighting.
    Ref<Physics2DSensorBase> playerSensor;
    /// On the fixed clock.
    float timeLastPlayerFound = -Math::Infinity;
    Vector2 positionLastPlayerFound;

protected:
    /// When a variable that has just been found on the blackboard is first written.
    enum class FirstWrite { AtOnce, NextStep };

    template <class Kind>
    static void DescribeSighting(Type<Kind>& type) {
        type.FIELD(playerSensor).READABLE(timeLastPlayerFound).READABLE(positionLastPlayerFound);
    }

    /// Takes the nearest candidate that no platform hides from `eye`.
    void LookForHero(Vector2 eye);
    /// A variable that the blackboard lacks is not added, and is looked for again the next time.
    void PublishSighting(Blackboard* blackboard, FirstWrite firstWrite);

private:
    std::vector<Ref<Collider2D>> collidings;
    std::vector<Ref<Collider2D>> players;
    std::array<RaycastHit2D, 1> cacheRaycastHit;
    VariableRef<float> bbvTimeLastPlayerFound;
    VariableRef<Vector3> bbvPositionLastPlayerFound;
};

}  // namespace kelbot
