#pragma once

#include "character/physics/raycaster_2d.hpp"

namespace kelbot {

/// Drops a marker onto whatever its rays hit.
class Precognition : public Component {
public:
    enum class RaycastPointAggrigate { FirstSuccess, Nearst, Farest, Average };

    static void Describe(Type<Precognition>& type);

    /// False when no ray hit; the marker then stays where it is.
    bool TryUpdateModelPosition();

    std::vector<Raycaster2D> raycasters;
    Ref<Transform> model;
    RaycastPointAggrigate aggrigate = RaycastPointAggrigate::Farest;
    /// How far the marker is pulled back to this object along each axis: 0 is free, 1 locked.
    Vector2 lockAxis;
    /// Otherwise the pull is along this object's own axes.
    bool lockAxisInWorld = true;
    bool autoStart = true;
    bool autoUpdate = true;
    /// The marker leaves this object's tree at the start, but still ends with it.
    bool detouch = false;

private:
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

    Vector2 AggregateHits() const;
    Vector2 ApplyLockAxisLocal(Vector2 point) const;

    std::vector<Vector2> reycastHitPositions;
};

}  // namespace kelbot
