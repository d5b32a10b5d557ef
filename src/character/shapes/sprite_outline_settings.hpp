#pragma once

#include "util/components/editor_only_component.hpp"
#include "util/containers/serializable_multi_dimentional_list.hpp"

namespace engine {
class PolygonCollider2D;
class SpriteRenderer;
}  // namespace engine

namespace kelbot {

/// The settings with which a collider's outline was traced from a sprite. Data only.
class PolygonCollider2DPathGenerator : public EditorOnlyComponent {
public:
    static void Describe(Type<PolygonCollider2DPathGenerator>& type);

    Ref<PolygonCollider2D> polygonCollider2D;
    Ref<SpriteRenderer> spriteRenderer;
    float detail = 0.25f;
    int alphaTolerance = 200;
    bool holeDetenction = true;
    float smooth = 0;
    float inflate = 0;
};

/// The mesh from which a collider's outline was built. Data only.
class PolygonCollider2DFromSpriteMesh : public Component {
public:
    /// One edge.
    struct IndexPair {
        static void Describe(Type<IndexPair>& type);

        std::uint16_t indexA = 0;
        std::uint16_t indexB = 0;
    };

    /// Compares edges whichever way they run.
    struct IndexPairCpmparer {
        static bool Equals(IndexPair x, IndexPair y) {
            return std::minmax(x.indexA, x.indexB) == std::minmax(y.indexA, y.indexB);
        }
        static int GetHashCode(IndexPair pair) { return pair.indexA ^ pair.indexB; }
    };

    struct IndexPairPath : SerializableMultiDimentionalList<Vector2> {
        IndexPairPath() = default;
        explicit IndexPairPath(std::span<const Vector2> points) { list.assign(points.begin(), points.end()); }
    };

    using IndexPairPathList = SerializableMultiDimentionalList<IndexPairPath>;

    static void Describe(Type<PolygonCollider2DFromSpriteMesh>& type);

    Ref<SpriteRenderer> spriteRenderer;
    Ref<PolygonCollider2D> polygonCollider2D;
    std::vector<Vector2> verticies;
    std::vector<std::uint16_t> triangles;
    std::vector<IndexPair> indexPair;
    std::vector<IndexPair> distinctedIndexPair;
    std::vector<IndexPair> sortedIndexPair;
    IndexPairPathList indexPairPathList;
};

}  // namespace kelbot
