#pragma once

#include <vector>

#include "engine/physics/collider_2d.hpp"

namespace engine {

/// What closed paths enclose. They may be concave and run either way round; one inside another is a hole.
class PolygonCollider2D : public Collider2D {
public:
    static void Describe(Type<PolygonCollider2D>& type);

    using Path2D = std::vector<Vector2>;

    const std::vector<Path2D>& Paths() const { return paths; }
    void SetPaths(std::vector<Path2D> value);
    int PathCount() const { return static_cast<int>(paths.size()); }
    /// Throws when there is no such path.
    const Path2D& GetPath(int index) const;

private:
    void BuildForm(physics::Form& form) const override;

    void CheckIndex(int index) const;

    std::vector<Path2D> paths;
};

}  // namespace engine
