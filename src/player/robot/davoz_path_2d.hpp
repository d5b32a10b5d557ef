#pragma once

#include "player/robot/multi_connected_path_2d.hpp"

namespace engine {
class BoxCollider2D;
class Rigidbody2D;
}  // namespace engine

namespace kelbot {

class CharacterKelbot;

enum class DavozPathPointType { RandomSplitter, Exit, Enter };

struct DavozPathNodeConnection2D : NodeConnection {
    static void Describe(Type<DavozPathNodeConnection2D>& type);

    DavozPathNodeConnection2D Clone() const { return *this; }

    int randomWeight = 1000;
};

struct DavozPathNode2D : MultiConnctedPath2DNodeBase<DavozPathNodeConnection2D> {
    static void Describe(Type<DavozPathNode2D>& type);

    void CalcWorldPosition(const Transform& owner) { cachedWorldPosition = owner.TransformPoint(position); }
    /// A dead end is an exit too.
    bool IsExit() const { return connectTo.empty() || type == DavozPathPointType::Exit; }
    int GetTotalRandomWeight() const;

    DavozPathPointType type = DavozPathPointType::RandomSplitter;
    /// The ball has reached the node when its rim is nearer than this.
    float radius = 0.5f;
    Vector3 cachedWorldPosition;
};

struct DavozPath2D : MultiConnectedPath2D<DavozPathNode2D, DavozPathNodeConnection2D> {
    DavozPathNode2D& CreateNewNode();
};

/// A stage's network of rails for the ball: it catches him at an entry, and tells him of each node that he reaches.
/// The reports of its trigger box come through the static body on this object.
class DavozPath2DGroup : public Component {
public:
    enum class PairTag { None, A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z };

    static constexpr float NodeRadiusSmallLv2 = 0.175f;
    static constexpr float NodeRadiusSmallLv1 = 0.25f;
    static constexpr float NodeRadiusNormal = 0.5f;
    static constexpr float NodeRadiusLargeLv1 = 1;
    static constexpr float NodeRadiusLargeLv2 = 2;

    static void Describe(Type<DavozPath2DGroup>& type);

    /// An unknown id gives zero and false.
    bool TryGetNodeWorldPosition(int nodeId, Vector3& worldPosition) const;
    /// Throws for an unknown id.
    Vector3 GetNodeWorldPosition(int nodeId) const;

    /// Fits the trigger box, which it makes if need be, around the nodes, and drops broken connections.
    void OnValidate() override;

    Ref<BoxCollider2D> boxCollider2D;
    Ref<Rigidbody2D> rigidbody2d;
    DavozPath2D path;
    /// In the world, the nodes' radii included.
    Bounds bounds;
    // These three are for the author: the game does not read them.
    PairTag pairTag = PairTag::None;
    bool gridSnapping = true;
    Vector3 gridSize{0.25f, 0.25f, 0.25f};

private:
    void OnTriggerStay(Collider2D& other) override;
    const DavozPathNode2D* NearestReachedNode(const CharacterKelbot& robot, bool entering);
    void CalcBounds();
    void FitTriggerBox();
};

}  // namespace kelbot
