/*
 * Leads the ball through a path network, one node at a time. `TryStartRunning` takes a group and
 * arrives at the first node, and an arrival at a node that is no exit draws the next one by
 * weight. `FixedProcessAbility` steers towards that next node until `OnTriggerStayNode` reports
 * it, which is the next arrival. An exit node ends the run and hands the ball back to `morphBall`
 * to roll.
 */
#include "player/robot/character_kelbot_ball_path_runner.hpp"

#include "character/controller/vantor_controller_physics_2d.hpp"
#include "player/robot/character_kelbot.hpp"
#include "player/robot/character_kelbot_morph_ball.hpp"
#include "player/robot/davoz_path_2d.hpp"

namespace kelbot {

ENGINE_TYPE(CharacterKelbotBallPathRunner, CharacterKelbotAbilitiy) {
    type.FIELD(maxSpeed).FIELD(accelation).READABLE(currentNodeID).READABLE(nextNodeID);
}

bool CharacterKelbotBallPathRunner::TryStartRunning(DavozPath2DGroup* group, int nodeID) {
    const DavozPathNode2D* node = group ? group->path.FindNodeByID(nodeID) : nullptr;
    if (!CanStartRunning() || !node || node->IsExit()) return false;
    currentPathGroup = group;
    ArriveAt(nodeID);
    return true;
}

void CharacterKelbotBallPathRunner::OnTriggerStayNode(DavozPath2DGroup* group, int nodeID) {
    if (group && currentPathGroup == group && nodeID != currentNodeID && nodeID == nextNodeID) ArriveAt(nodeID);
}

bool CharacterKelbotBallPathRunner::TryEndRunning() {
    if (!CanEndRunning()) return false;
    currentPathGroup = nullptr;
    currentNodeID = nextNodeID = NoNode;
    return true;
}

void CharacterKelbotBallPathRunner::ArriveAt(int nodeID) {
    const DavozPathNode2D* node = currentPathGroup->path.FindNodeByID(nodeID);
    if (!node) return;
    currentNodeID = nodeID;
    if (node->IsExit()) {
        // The run ends before the morph, so `ExitPathRunningBall` finds nothing left to end.
        TryEndRunning();
        kelbot->morphBall->StartMorphRollingBall();
        return;
    }
    int draw = Random::Range(0, node->GetTotalRandomWeight());
    for (const auto& connection : node->connectTo) {
        // With weights 1 and 3, a draw of 0 takes the first connection. Draws of 1 to 3 lose 1 and
        // then fall below the 3 of the second.
        if (connection->randomWeight > draw) {
            nextNodeID = connection->id;
            return;
        }
        draw -= connection->randomWeight;
    }
}

void CharacterKelbotBallPathRunner::FixedProcessAbility() {
    Vector3 target;
    if (!currentPathGroup || !currentPathGroup->TryGetNodeWorldPosition(nextNodeID, target)) return;
    const Vector2 toTarget = target - kelbot->GetCenerOfMorphBallWorldPosition();
    _controller->AddVelocityTargetTo(toTarget.Normalized() * maxSpeed, accelation);
}

}  // namespace kelbot
