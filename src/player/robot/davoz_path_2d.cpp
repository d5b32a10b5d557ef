/*
 * Catches a laser or rolling ball at an Enter node of the rail graph and, while the ball runs on
 * this group, reports the nodes its rim reaches. Each trigger report picks at most one node and
 * passes the ball just its id; the position lookups turn an id back into a world point. Validation
 * prepares what this relies on: it clears null nodes, measures the world bounds, then fits the
 * trigger box to them.
 */
#include "player/robot/davoz_path_2d.hpp"

#include "character/filters/filters.hpp"
#include "engine/physics/box_collider_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "player/robot/character_kelbot.hpp"
#include "player/robot/character_kelbot_morph_ball.hpp"
#include "util/layers/layers.hpp"

namespace kelbot {

ENGINE_ENUM(DavozPathPointType, RandomSplitter, Exit, Enter);
ENGINE_ENUM(DavozPath2DGroup::PairTag, None, A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y,
            Z);

ENGINE_TYPE(DavozPathNodeConnection2D, NodeConnection) { type.FIELD(randomWeight); }

// cachedWorldPosition is not registered, because it is worked out again from position before each
// use here.
ENGINE_TYPE(DavozPathNode2D, MultiConnctedPath2DNodeBase<DavozPathNodeConnection2D>) { type.FIELD(type).FIELD(radius); }

ENGINE_TYPE(DavozPath2DGroup, Component) {
    type.FIELD(boxCollider2D).FIELD(rigidbody2d).FIELD(path).FIELD(bounds);
    type.FIELD(pairTag).FIELD(gridSnapping).FIELD(gridSize);
}

// Zero for a dead end. Weights of 1000 and 3000 give 4000, so the second link holds three quarters
// of the total.
int DavozPathNode2D::GetTotalRandomWeight() const {
    int total = 0;
    for (const auto& connection : connectTo) total += connection->randomWeight;
    return total;
}

// The id is the lowest free one: beside 0, 1 and 3 the new node gets 2. It is taken before the
// node joins the list, where its default id 0 would count as used.
DavozPathNode2D& DavozPath2D::CreateNewNode() {
    auto node = std::make_shared<DavozPathNode2D>();
    node->id = GetNewNodeID();
    return *nodes.emplace_back(std::move(node));
}

bool DavozPath2DGroup::TryGetNodeWorldPosition(int nodeId, Vector3& worldPosition) const {
    const DavozPathNode2D* node = path.FindNodeByID(nodeId);
    worldPosition = node ? GetTransform().TransformPoint(node->position) : Vector3::Zero;
    return node != nullptr;
}

Vector3 DavozPath2DGroup::GetNodeWorldPosition(int nodeId) const {
    Vector3 position;
    if (!TryGetNodeWorldPosition(nodeId, position)) throw KeyNotFoundError("nodeIdのIDを持つNodeがありません。");
    return position;
}

void DavozPath2DGroup::OnTriggerStay(Collider2D& other) {
    CharacterKelbot* robot = nullptr;
    if (!FilterTrigger2D::TryGetRollingDavoz(&other, robot)) return;

    CharacterKelbotMorphBall& ball = *robot->morphBall;
    // A ball already on rails is heard only by the group it runs on, so overlapping boxes of other
    // groups cannot steer it.
    const bool entering = CharacterKelbotMorpthBallUtil::IsStateLaserBall(ball) ||
                          CharacterKelbotMorpthBallUtil::IsStateRollingBall(ball);
    if (!entering && !(ball.IsStatePathRunning() && ball.IsRunningOn(this))) return;

    const DavozPathNode2D* node = NearestReachedNode(*robot, entering);
    if (!node) return;
    if (entering) {
        ball.TryStartPathRunning(this, node->id);
    } else {
        ball.OnTriggerStayPathNode(this, node->id);
    }
}

// The gap runs from the ball's rim to the node's centre: at distance 0.9 with ball radius 0.5 it
// is 0.4, which reaches a node of radius 0.5. On equal gaps the earlier node wins.
const DavozPathNode2D* DavozPath2DGroup::NearestReachedNode(const CharacterKelbot& robot, bool entering) {
    const Vector3 center = robot.GetCenerOfMorphBallWorldPosition();
    const float ballRadius = robot.morphBall->GetRadius();
    const DavozPathNode2D* nearest = nullptr;
    float nearestGap = Math::Infinity;
    for (const auto& node : path.nodes) {
        node->CalcWorldPosition(GetTransform());
        const float gap = Vector3::Distance(center, node->cachedWorldPosition) - ballRadius;
        // A ball coming in sees just Enter nodes, and a running one sees all the others.
        const bool eligible = entering == (node->type == DavozPathPointType::Enter);
        if (eligible && gap < node->radius && gap < nearestGap) {
            nearest = node.get();
            nearestGap = gap;
        }
    }
    return nearest;
}

void DavozPath2DGroup::OnValidate() {
    // Nulls go first because the bounds read every node. One node must exist, or the bounds would
    // stay at their infinite start values.
    std::erase(path.nodes, nullptr);
    if (path.nodes.empty()) path.CreateNewNode();
    CalcBounds();
    FitTriggerBox();
    if (rigidbody2d) rigidbody2d->SetBodyType(RigidbodyType2D::Static);
    path.DistinctConnections();
    path.RemoveMissingConnections();
}

void DavozPath2DGroup::CalcBounds() {
    Vector3 min = Vector3::One * Math::Infinity;
    Vector3 max = -min;
    for (const auto& node : path.nodes) {
        node->CalcWorldPosition(GetTransform());
        min = Vector3::Min(min, node->cachedWorldPosition - Vector3::One * node->radius);
        max = Vector3::Max(max, node->cachedWorldPosition + Vector3::One * node->radius);
    }
    bounds = Bounds::FromMinMax(min, max);
}

void DavozPath2DGroup::FitTriggerBox() {
    if (!boxCollider2D) {
        SceneObject& child = SceneObject::Create("Collider2D", &GetObject());
        child.SetLayer(LayerValues::DavozBallSensor);
        boxCollider2D = &child.AddComponent<BoxCollider2D>();
        boxCollider2D->SetIsTrigger(true);
    }
    // The box is given in world units, so its object must undo the group's whole placement, a mirroring included.
    Transform& box = boxCollider2D->GetTransform();
    // With the box at the world origin and unrotated, the bounds' centre can serve directly as its
    // offset.
    box.SetPositionAndRotation(Vector3::Zero, Quaternion::Identity);
    const Vector3 groupScale = GetTransform().WorldScale();
    // A group scale of (2, -1) gives the box (0.5, -1), which multiplies out to 1 on both axes. A
    // zero scale has no inverse, so the old one stays.
    if (groupScale.x != 0 && groupScale.y != 0) box.SetLocalScale({1 / groupScale.x, 1 / groupScale.y, 1});
    boxCollider2D->SetOffset(bounds.center);
    boxCollider2D->SetSize(bounds.Size());
}

}  // namespace kelbot
