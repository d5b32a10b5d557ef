#pragma once

#include "engine/physics/collider_2d.hpp"

namespace engine {

/// The union of the colliders on and below its object that are marked `usedByComposite`, as one collider with no seams.
class CompositeCollider2D : public Collider2D {
public:
    static void Describe(Type<CompositeCollider2D>& type);

    enum class GeometryType {
        Outlines,  ///< Only the border counts.
        Polygons,  ///< The inside counts too.
    };
    enum class GenerationType {
        Synchronous,  ///< Follows every change of its sources.
        Manual,       ///< Merges them only when it is enabled.
    };

    GeometryType Geometry() const { return geometryType; }
    void SetGeometry(GeometryType value);
    void SetGeneration(GenerationType value) { generationType = value; }

    void OnCreate() override;
    void OnDestroy() override;

private:
    friend class Collider2D;

    void SourceChanged();
    void BuildForm(physics::Form& form) const override;

    GeometryType geometryType = GeometryType::Polygons;
    GenerationType generationType = GenerationType::Synchronous;
};

}  // namespace engine
