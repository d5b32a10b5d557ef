/*
 * Queues shots and serves them in fixed steps, each after its own delay. Serving one takes a copy
 * from the template's pool, gives it pose, direction and owner, and only then announces the spawn.
 */
#include "character/guns/projectile_spawner.hpp"

#include "character/guns/projectile.hpp"
#include "character/guns/spawn_point_group.hpp"
#include "core/pools/shared_object_pool_by_prefab.hpp"

namespace kelbot {

ENGINE_TYPE(ProjectileSpawner, Component) { type.FIELD(prefab).FIELD(editMode); }

void ProjectileSpawner::Spawn(SceneObject* owner, Transform& parentSpawnAt, Vector2 localPosition,
                              Vector2 localDirection, float delay) {
    // Served entries are reused, so the list grows only when all of them are still waiting. The
    // whole entry is overwritten, which also restarts `delayPassed` at 0.
    const auto unused = std::ranges::find(spawnCommands, false, &SpawnCommand::isValid);
    SpawnCommand& command = unused == spawnCommands.end() ? spawnCommands.emplace_back() : *unused;
    command = {true, owner, &parentSpawnAt, localPosition, localDirection, delay, 0};
}

void ProjectileSpawner::SpawnFromEach(SceneObject* owner, const SpawnPointGroup& group) {
    for (const Ref<ProjectileSpawnPoint>& point : group.spawnPoints) {
        Spawn(owner, *point->cachedTransform(), Vector2::Zero, Vector2::Right, point->spawnDelay);
    }
}

void ProjectileSpawner::OnFixedStep() {
    // By index and by copy: a spawn runs hooks, which may queue more.
    for (std::size_t i = 0; i < spawnCommands.size(); ++i) {
        if (!spawnCommands[i].isValid) continue;
        const SpawnCommand command = spawnCommands[i];
        // A delay of 0 is served on the first visit. With a delay of 0.03 and a step of 0.02, two
        // visits only count, to 0.02 and 0.04, and the third spawns.
        if (command.delayPassed < command.delay) {
            spawnCommands[i].delayPassed += Time::FixedDelta();
            continue;
        }
        // Freed before the spawn: hooks may queue a new command into this very slot, and clearing
        // it afterwards would lose that command.
        spawnCommands[i].isValid = false;
        if (command.parentSpawnAt) {
            SpawnImmediate(command.owner, *command.parentSpawnAt, command.localPosition, command.localDirection);
        }
    }
}

void ProjectileSpawner::SpawnImmediate(SceneObject* owner, const Transform& parentSpawnAt, Vector2 localPosition,
                                       Vector2 localDirection) {
    SharedObjectPoolByPrefab* pool = SharedObjectPoolByPrefab::GetGlobal(&prefab->GetObject());
    if (editMode) pool->renewPooledOebjects = true;
    SceneObject* copy = pool->GetPooledSceneObject();
    if (!copy) return;

    Projectile& projectile = copy->RequireComponent<Projectile>();
    copy->GetTransform().SetPosition(parentSpawnAt.TransformPoint(localPosition));
    projectile.FlyAlong(parentSpawnAt.TransformDirection(localDirection));
    // Must come before `SetOwner`, which reads the flag to decide whether the owner is spared.
    projectile.DamageOwner = false;
    projectile.SetOwner(owner);
    projectile.poolable->TriggerSpawnEvent();
}

}  // namespace kelbot
