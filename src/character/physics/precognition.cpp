#include "character/physics/precognition.hpp"

#include <numeric>

namespace kelbot {

ENGINE_ENUM(Precognition::RaycastPointAggrigate, FirstSuccess, Nearst, Farest, Average);

ENGINE_TYPE(Precognition, Component) {
    type.FIELD(raycasters).FIELD(model).FIELD(aggrigate).FIELD(lockAxis).FIELD(lockAxisInWorld);
    type.FIELD(autoStart).FIELD(autoUpdate).FIELD(detouch).OPERATION(TryUpdateModelPosition);
}

void Precognition::OnStart() {
    if (autoStart) TryUpdateModelPosition();
    if (detouch) model->SetParent(nullptr);
}

void Precognition::OnFrame() {
    if (autoUpdate) TryUpdateModelPosition();
}

void Precognition::OnDestroy() {
    if (detouch && model) Destroy(model->GetObject());
}

bool Precognition::TryUpdateModelPosition() {
    reycastHitPositions.clear();
    for (const Raycaster2D& raycaster : raycasters) {
        const std::optional<RaycastHit2D> hit = raycaster.TryGetRaycastHit2D(GetTransform());
        if (!hit) continue;
        reycastHitPositions.push_back(hit->point);
        if (aggrigate == RaycastPointAggrigate::FirstSuccess) break;
    }
    if (reycastHitPositions.empty()) return false;
    model->SetPosition(ApplyLockAxisLocal(AggregateHits()));
    return true;
}

Vector2 Precognition::AggregateHits() const {
    const std::vector<Vector2>& points = reycastHitPositions;
    if (aggrigate == RaycastPointAggrigate::Average) {
        return std::accumulate(points.begin(), points.end(), Vector2::Zero) / static_cast<float>(points.size());
    }
    const Vector2 here = GetTransform().Position();
    Vector2 best = points.front();
    for (const Vector2 later : points) {
        const float lead = (best - here).SqrLength() - (later - here).SqrLength();
        const bool keep = aggrigate == RaycastPointAggrigate::Nearst ? lead < 0 : lead > 0;
        if (!keep) best = later;
    }
    return best;
}

Vector2 Precognition::ApplyLockAxisLocal(Vector2 point) const {
    const auto pull = [this](Vector2 from, Vector2 to) {
        return Vector2{Math::Lerp(from.x, to.x, lockAxis.x), Math::Lerp(from.y, to.y, lockAxis.y)};
    };
    const Transform& transform = GetTransform();
    if (lockAxis == Vector2::Zero) return point;
    if (lockAxisInWorld) return pull(point, transform.Position());
    return transform.TransformPoint(pull(transform.InverseTransformPoint(point), Vector2::Zero));
}

}  // namespace kelbot
