#pragma once

#include "util/prelude.hpp"

namespace engine {
class Blackboard;
}

namespace kelbot {

class CharacterDodaz;
class Lifetime;

/// A planted marker. It tells the graph of its owner's robot where it stands, until its lifetime ends.
class KelbotAttractMarker : public Component {
public:
    static void Describe(Type<KelbotAttractMarker>& type);

    void SetOwner(CharacterDodaz* hero);
    void SetPosition(Vector3 position) { GetTransform().SetPosition(position); }
    void Initialization();
    void Spawn();
    void Despawn();
    bool IsAlive() const { return GetObject().ActiveSelf(); }
    void OnTimeout() { Despawn(); }

    // These two write to the robot's blackboard, if there is one.
    void SetMarkerActive(bool active);
    void SetMarkerPosition(Vector3 position);

    Ref<Lifetime> lifetime;
    Ref<CharacterDodaz> owner;

private:
    void OnFixedStep() override { SetMarkerPosition(GetTransform().Position()); }
    Blackboard* RobotBlackboard() const;
};

}  // namespace kelbot
