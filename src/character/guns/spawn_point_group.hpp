#pragma once

#include "character/guns/transform_arrangement.hpp"
#include "util/objects/cached_position.hpp"

namespace kelbot {

class SpawnPoint : public Component, public ICachedTransform {
public:
    static void Describe(Type<SpawnPoint>& type);

    Ref<Transform> cachedTransform() const override { return _cachedTransform; }
    void SetCachedTransform(Ref<Transform> transform) { _cachedTransform = transform; }

private:
    void OnValidate() override;

    Ref<Transform> _cachedTransform;
};

/// A projectile leaves it along its +x.
class ProjectileSpawnPoint : public SpawnPoint {
public:
    static void Describe(Type<ProjectileSpawnPoint>& type);

    /// Seconds after the shot.
    float spawnDelay = 0;
};

/// A list of spawn points. Arranging them is an aid to authoring: nothing does it during play.
template <class TSpawnPoint>
class SpawnPointGroupBase : public Component {
public:
    static void Describe(Type<SpawnPointGroupBase>& type) {
        type.template Extends<Component>();
        type.FIELD(transformArrangement).FIELD(spawnPoints).OPERATION(TryApplyArrangement).OPERATION(ApplyArrangement);
    }

    bool TryApplyArrangement() {
        if (!transformArrangement) return false;
        ApplyArrangement();
        return true;
    }

    void ApplyArrangement() {
        if (!transformArrangement) throw EmptyReferenceError("transformArrangement");
        std::erase(spawnPoints, nullptr);
        transformArrangement->countOfPoints = static_cast<int>(spawnPoints.size());
        for (int i = 0; i < transformArrangement->countOfPoints; ++i) {
            Vector3 position;
            Quaternion rotation;
            transformArrangement->Setup(i, position, rotation);
            spawnPoints[i]->GetTransform().SetPositionAndRotation(position, rotation);
            ApplyArrangementPostprocess(i, *spawnPoints[i]);
        }
    }

    Ref<TransformArrangement> transformArrangement;
    std::vector<Ref<TSpawnPoint>> spawnPoints;

protected:
    virtual void ApplyArrangementPostprocess(int, TSpawnPoint&) {}
};

/// The points that one shot leaves from.
class SpawnPointGroup : public SpawnPointGroupBase<ProjectileSpawnPoint> {
public:
    static void Describe(Type<SpawnPointGroup>& type);

    bool useAutoDelaySetting = true;
    /// From a point's index to its delay.
    Curve delayCurve = Curve::Linear(0, 0, 1, 1);

protected:
    void ApplyArrangementPostprocess(int index, ProjectileSpawnPoint& spawnPoint) override;
};

}  // namespace kelbot
