#pragma once

#include "stage/gimmicks/platforms/u_list.hpp"

namespace kelbot {

/// A point of a rail, on a child of its `RailGroup`.
class RailNode : public Component {
public:
    static void Describe(Type<RailNode>& type);

    void Rename();
    /// Rebuilds the rail that it belongs to.
    void RequestReflesh();

    /// Among its siblings; -1 until the rail is built.
    int index = -1;
    /// The rail bends towards this node instead of passing through it.
    bool isCurveNode = false;
};

using ListRailNode = UList<Ref<RailNode>>;
using List2DRailNode = UList<ListRailNode>;

/// A path of straight stretches and curves through its nodes, which draws itself with node and dot sprites.
class RailGroup : public Component {
public:
    static void Describe(Type<RailGroup>& type);

    static float CalcBezierCurve2DLength(Vector2 a, Vector2 b, Vector2 c);
    static Vector3 GetBezierCurvePoint(Vector3 p1, Vector3 p2, Vector3 p3, float t);

    /// Takes in nodes that have moved. A template is left alone.
    void Reflesh();
    void RebuildNodes();
    void RebuildSprites() { RebuildSpritesImpl(); }

    /// 0 is the first node and 1 the last. Any other value gives the last node too; with none, the rail's own place.
    Vector3 GetPositionFromProgress(float targetProgress);
    float GetRailTotalDistance() const { return totalDistance; }
    bool IsNodesReady() const { return nodesReady; }
    bool HasNodes();

    Ref<SceneObject> prefabEdgeNodeSprite;
    Ref<SceneObject> prefabMiddleNodeSprite;
    Ref<SceneObject> prefabDotSprite;
    float spacingDotToDot = 1;
    float adaptiveSpacingEdgeNodeToDot = 1;
    float adaptiveSpacingMiddleNodeToDot = 1;
    /// Added to the number of gaps that fit a segment, before that is rounded down to a number of dots.
    float adaptiveRange = 0.5f;
    bool staticSprite = true;

    Ref<Transform> spritesRoot;
    ListRailNode nodes;
    /// The segments: two nodes for a straight stretch, three for a curve.
    List2DRailNode groupByCurve;
    /// 0, then the length of each segment.
    std::vector<float> groupDistances;
    /// The progress at which each segment starts, then 1.
    std::vector<float> normalizedProgresses;
    float totalDistance = 0;
    std::vector<Ref<SceneObject>> instanceNodeSprites;
    std::vector<Ref<SceneObject>> instanceDotSprites;

private:
    void OnEnable() override { Reflesh(); }

    void EnsureNodes();
    void CollectNodes();
    void GroupNodes();
    void MeasureSegments();

    void RebuildSpritesImpl();
    void PlaceNodeSprites();
    void PlaceDots(int segment);
    SceneObject& PlaceSprite(const SceneObject& prefab, const std::string& name, Vector3 position) const;

    bool nodesReady = false;
};

}  // namespace kelbot
