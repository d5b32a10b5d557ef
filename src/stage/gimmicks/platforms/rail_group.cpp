/*
 * Turns child nodes into a measured rail, finds the point at a given progress, and places sprites
 * along the way. The order of a rebuild matters: nodes are collected, grouped into segments that
 * share their end nodes, then measured, and the sprites use all three results. A position query
 * builds missing node data by itself, without sprites. Nodes that move later count only after
 * another rebuild.
 */
#include "stage/gimmicks/platforms/rail_group.hpp"

#include "util/maths/bezier.hpp"
#include "util/objects/scene_checker.hpp"

namespace kelbot {

namespace {

/// Not editable, and saved neither with the scene nor in a build.
constexpr int kGeneratedHideFlags = 28;

Vector3 PositionOf(const Ref<RailNode>& node) { return node->GetTransform().Position(); }

float LengthOf(const ListRailNode& segment) {
    if (segment.Count() == 2) return Vector3::Distance(PositionOf(segment[0]), PositionOf(segment[1]));
    return RailGroup::CalcBezierCurve2DLength(PositionOf(segment[0]), PositionOf(segment[1]), PositionOf(segment[2]));
}

/// On a curve the share of the length serves as the parameter, so equal steps are not equally long there.
Vector3 PointOn(const ListRailNode& segment, float distance, float length) {
    // A segment without length yields its first node instead of dividing by zero.
    const float t = length > 0 ? distance / length : 0;
    if (segment.Count() == 2) return Vector3::Lerp(PositionOf(segment[0]), PositionOf(segment[1]), t);
    return RailGroup::GetBezierCurvePoint(PositionOf(segment[0]), PositionOf(segment[1]), PositionOf(segment[2]), t);
}

}  // namespace

ENGINE_TYPE(RailNode, Component) { type.FIELD(index).FIELD(isCurveNode).OPERATION(RequestReflesh); }

void RailNode::Rename() { GetObject().SetName(Format("Rail Node ({0})", index) + (isCurveNode ? " Curve" : "")); }

void RailNode::RequestReflesh() {
    if (RailGroup* rail = GetComponentInParent<RailGroup>()) rail->Reflesh();
}

ENGINE_TYPE(RailGroup, Component) {
    type.FIELD(prefabEdgeNodeSprite).FIELD(prefabMiddleNodeSprite).FIELD(prefabDotSprite).FIELD(spacingDotToDot);
    type.FIELD(adaptiveSpacingEdgeNodeToDot).FIELD(adaptiveSpacingMiddleNodeToDot).FIELD(adaptiveRange);
    type.FIELD(staticSprite).FIELD(spritesRoot).READABLE(totalDistance).READABLE(IsNodesReady);
    type.OPERATION(Reflesh).OPERATION(RebuildNodes).OPERATION(RebuildSprites);
}

float RailGroup::CalcBezierCurve2DLength(Vector2 a, Vector2 b, Vector2 c) {
    return Bezier::CalcBezierCurve2DLength(a, b, c);
}

Vector3 RailGroup::GetBezierCurvePoint(Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    return Bezier::GetBezierCurve3DPoint(p1, p2, p3, t);
}

void RailGroup::Reflesh() {
    if (SceneChecker::IsAsset(GetObject())) return;
    RebuildNodes();
    RebuildSpritesImpl();
    nodesReady = true;
}

void RailGroup::RebuildNodes() {
    CollectNodes();
    GroupNodes();
    MeasureSegments();
}

void RailGroup::EnsureNodes() {
    if (nodesReady) return;
    RebuildNodes();
    nodesReady = true;
}

bool RailGroup::HasNodes() {
    EnsureNodes();
    return nodes.Count() > 0;
}

// Fills the node list and clears curve flags that the rail cannot honour: those of the first node
// and of a node right after a curve node. Four nodes flagged curve, curve, curve, plain end up as
// plain, curve, plain, plain.
void RailGroup::CollectNodes() {
    GetComponentsInChildren<RailNode>(nodes.list);
    bool mayCurve = false;
    for (RailNode* node : nodes) {
        node->index = node->GetObject().SiblingIndex();
        if (!mayCurve) node->isCurveNode = false;
        mayCurve = !node->isCurveNode;
        node->Rename();
    }
}

// A node joins the open segment, and unless it is a curve node or the last one, it also opens the
// next. A, B (curve), C, D become [A, B, C] and [C, D]. A single node gives no segments.
void RailGroup::GroupNodes() {
    groupByCurve.Clear();
    for (const Ref<RailNode>& node : nodes) {
        if (groupByCurve.Count() > 0) groupByCurve.list.back().Add(node);
        if (node->isCurveNode || node == nodes.list.back()) continue;
        groupByCurve.list.emplace_back().Add(node);
    }
}

// The leading 0 shifts both lists by one: segment i has its length at i + 1, and runs from
// progress i to i + 1. Lengths 2 and 6 give distances 0, 2, 6 and progresses 0, 0.25, 1.
void RailGroup::MeasureSegments() {
    groupDistances = {0};
    normalizedProgresses = {0};
    totalDistance = 0;
    for (const ListRailNode& segment : groupByCurve) {
        groupDistances.push_back(LengthOf(segment));
        totalDistance += groupDistances.back();
        normalizedProgresses.push_back(totalDistance);
    }
    if (totalDistance <= 0) return;
    for (float& progress : normalizedProgresses) progress /= totalDistance;
}

Vector3 RailGroup::GetPositionFromProgress(float targetProgress) {
    if (!HasNodes()) return GetTransform().Position();
    for (int i = 0; totalDistance > 0 && i < groupByCurve.Count(); ++i) {
        const float start = normalizedProgresses[i];
        if (start <= targetProgress && targetProgress <= normalizedProgresses[i + 1]) {
            // With segments of 2 and 6 units, progress 0.5 falls in the second, 8 * (0.5 - 0.25) =
            // 2 units from its start.
            return PointOn(groupByCurve[i], totalDistance * (targetProgress - start), groupDistances[i + 1]);
        }
    }
    // A rail of one node, or of no length, ends up here too.
    return PositionOf(nodes.list.back());
}

void RailGroup::RebuildSpritesImpl() {
    if (GetObject().IsBeingDestroyed()) {
        Log::Warning("Destroyed:" + Path() + " is being destroyed, and gets no sprites.");
        return;
    }
    // The generated sprites hang under one root, so destroying it clears the old ones before new
    // ones appear.
    if (spritesRoot) DestroyImmediate(spritesRoot->GetObject());
    spritesRoot = &SceneObject::Create("Auto Sprites", &GetObject()).GetTransform();
    instanceNodeSprites.clear();
    instanceDotSprites.clear();

    if (prefabEdgeNodeSprite) PlaceNodeSprites();
    if (!prefabDotSprite || spacingDotToDot <= 0) return;
    for (int i = 0; i < groupByCurve.Count(); ++i) PlaceDots(i);
}

void RailGroup::PlaceNodeSprites() {
    for (int i = 0; i < nodes.Count(); ++i) {
        const bool isEdge = i == 0 || i == nodes.Count() - 1;
        const SceneObject* prefab = isEdge ? prefabEdgeNodeSprite : prefabMiddleNodeSprite;
        if (!prefab || nodes[i]->isCurveNode) continue;
        instanceNodeSprites.push_back(
            &PlaceSprite(*prefab, Format("{0} ({1})", prefab->Name(), i), PositionOf(nodes[i])));
    }
}

void RailGroup::PlaceDots(int segment) {
    const auto margin = [this](bool atEdge) {
        return atEdge ? adaptiveSpacingEdgeNodeToDot : adaptiveSpacingMiddleNodeToDot;
    };
    const float length = groupDistances[segment + 1];
    const float lead = margin(segment == 0);
    const float span = length - lead - margin(segment == groupByCurve.Count() - 1);
    // With a length of 10, margins of 1 at both ends and a spacing of 1, the span is 8 and
    // floor(0.5 + 8) gives 8 dots. They are spread over the whole span, so their gaps are 8/7, not
    // 1. A count of zero or less places nothing.
    const int count = Math::FloorToInt(adaptiveRange + span / spacingDotToDot);
    for (int dot = 0; dot < count; ++dot) {
        // A lone dot sits in the middle, which also avoids dividing by zero.
        const float share = count == 1 ? 0.5f : static_cast<float>(dot) / static_cast<float>(count - 1);
        const Vector3 position = PointOn(groupByCurve[segment], lead + share * span, length);
        const std::string name = Format("{0} ({1},{2})", prefabDotSprite->Name(), segment, dot);
        instanceDotSprites.push_back(&PlaceSprite(*prefabDotSprite, name, position));
    }
}

SceneObject& RailGroup::PlaceSprite(const SceneObject& prefab, const std::string& name, Vector3 position) const {
    SceneObject& sprite = Instantiate(prefab, &spritesRoot->GetObject());
    sprite.SetName(name);
    sprite.GetTransform().SetPosition(position);
    if (staticSprite) sprite.isStatic = true;
    sprite.hideFlags = kGeneratedHideFlags;
    return sprite;
}

}  // namespace kelbot
