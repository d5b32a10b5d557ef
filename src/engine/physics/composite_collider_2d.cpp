/*
 * Merges the outlines of its source colliders into one form. The sources keep their own form and
 * map, and SourceChanged lets them ask for a new merge. Creating or destroying the composite makes
 * the colliders below look for their home again, since their answer may have changed.
 */
#include "engine/physics/composite_collider_2d.hpp"

#include "engine/physics/internal/shape.hpp"

namespace engine {

ENGINE_ENUM(CompositeCollider2D::GeometryType, Outlines, Polygons);
ENGINE_ENUM(CompositeCollider2D::GenerationType, Synchronous, Manual);

ENGINE_TYPE(CompositeCollider2D, Collider2D) {
    type.Property("geometryType", &CompositeCollider2D::Geometry, &CompositeCollider2D::SetGeometry);
    type.FIELD(generationType);
}

void CompositeCollider2D::SetGeometry(GeometryType value) {
    if (std::exchange(geometryType, value) != value) FormChanged();
}

void CompositeCollider2D::OnCreate() { RehomeAllBelow(GetObject()); }

void CompositeCollider2D::OnDestroy() {
    Collider2D::OnDestroy();
    RehomeAllBelow(GetObject());
}

void CompositeCollider2D::SourceChanged() {
    // Sources that wake together with it may get their turn after it.
    if (generationType == GenerationType::Synchronous || !IsRunning()) FormChanged();
}

void CompositeCollider2D::BuildForm(physics::Form& form) const {
    physics::Outlines all;
    for (const Collider2D* source : GetComponentsInChildren<Collider2D>()) {
        // This also passes over the composite itself, which is never its own source, and sources
        // that belong to a nearer composite.
        if (source->composite != this) continue;
        const physics::Shape& lent = *source->shape;
        if (lent.form.outlines.empty()) {
            for (const physics::Convex& piece : lent.form.pieces) all.push_back(OutlineOf(Mapped(piece, lent.map)));
        } else {
            AppendMapped(lent.form.outlines, lent.map, all);
        }
    }

    physics::Outlines merged = physics::Merged(all);
    if (geometryType == GeometryType::Polygons) return form.Fill(std::move(merged));
    for (const physics::Outline& outline : merged) {
        for (size_t i = 0; i < outline.size(); ++i) {
            // Each edge becomes a piece of two points, and the remainder closes the ring: four
            // points give the edges 0-1, 1-2, 2-3 and 3-0.
            form.pieces.push_back(physics::Convex::Polygon(std::array{outline[i], outline[(i + 1) % outline.size()]}));
        }
    }
}

}  // namespace engine
