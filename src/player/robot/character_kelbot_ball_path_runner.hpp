#pragma once

#include "player/robot/character_kelbot_abilitiy.hpp"

namespace kelbot {

class DavozPath2DGroup;

/// Steers the ball from node to node of a path network. It runs whenever it has a group, permitted or not.
class CharacterKelbotBallPathRunner : public CharacterKelbotAbilitiy {
public:
    static constexpr int NoNode = -1;

    static void Describe(Type<CharacterKelbotBallPathRunner>& type);

    bool CanStartRunning() const { return !currentPathGroup; }
    bool CanEndRunning() const { return !CanStartRunning(); }
    /// Refused while running, and at a node that is an exit or unknown.
    bool TryStartRunning(DavozPath2DGroup* group, int nodeID);
    /// Only the node that the ball is heading for counts.
    void OnTriggerStayNode(DavozPath2DGroup* group, int nodeID);
    bool TryEndRunning();

    void FixedProcessAbility() override;

    float maxSpeed = 5;
    /// The most that the velocity changes in one fixed step.
    float accelation = 5;
    Ref<DavozPath2DGroup> currentPathGroup;
    int currentNodeID = NoNode;
    int nextNodeID = NoNode;

private:
    void ArriveAt(int nodeID);
};

}  // namespace kelbot
