/*
 * Describes the fields of two data-only components to the engine's type system, and holds no other
 * behaviour. The edge type nested in the second is described as well, because three of the listed
 * fields are lists of it.
 */
#include "character/shapes/sprite_outline_settings.hpp"

#include "engine/physics/polygon_collider_2d.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace kelbot {

ENGINE_TYPE(PolygonCollider2DPathGenerator, EditorOnlyComponent) {
    type.FIELD(polygonCollider2D).FIELD(spriteRenderer).FIELD(detail).FIELD(alphaTolerance).FIELD(holeDetenction);
    type.FIELD(smooth).FIELD(inflate);
}

ENGINE_TYPE(PolygonCollider2DFromSpriteMesh::IndexPair) { type.FIELD(indexA).FIELD(indexB); }

ENGINE_TYPE(PolygonCollider2DFromSpriteMesh, Component) {
    type.FIELD(spriteRenderer).FIELD(polygonCollider2D).FIELD(verticies).FIELD(triangles).FIELD(indexPair);
    type.FIELD(distinctedIndexPair).FIELD(sortedIndexPair).FIELD(indexPairPathList);
}

}  // namespace kelbot
