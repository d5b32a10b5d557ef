#pragma once

#include "util/prelude.hpp"

namespace kelbot {

class Projectile;
class SpawnPointGroup;

/// Takes projectiles from the shared pool of its template, at once or after a delay.
class ProjectileSpawner : public Component {
public:
    struct SpawnCommand {
        /// Still to be served; otherwise it waits to be used again.
        bool isValid = false;
        Ref<SceneObject> owner;
        Ref<Transform> parentSpawnAt;
        Vector2 localPosition;
        Vector2 localDirection;
        float delay = 0;
        float delayPassed = 0;
    };

    static void Describe(Type<ProjectileSpawner>& type);

    /// Queues a spawn for a fixed step. Its place is worked out when it is served.
    void Spawn(SceneObject* owner, Transform& parentSpawnAt, Vector2 localPosition, Vector2 localDirection,
               float delay);
    /// Queues one projectile along the +x of each point, with that point's delay.
    void SpawnFromEach(SceneObject* owner, const SpawnPointGroup& group);
    void SpawnImmediate(SceneObject* owner, const Transform& parentSpawnAt, Vector2 localPosition,
                        Vector2 localDirection);

    Ref<Projectile> prefab;
    /// Every shot is a fresh copy of the template.
    bool editMode = false;
    std::vector<SpawnCommand> spawnCommands;

private:
    void OnFixedStep() override;
};

}  // namespace kelbot
