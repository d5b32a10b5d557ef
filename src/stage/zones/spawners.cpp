/*
 * Two kinds of spawner create a prefab at their own position and rotation. Remote ones register by
 * id while enabled, and the static methods fire all or some of an id's list; delayed ones run a
 * routine from their start.
 */
#include "stage/zones/spawners.hpp"

#include "util/collections/list_util.hpp"
#include "util/objects/cached_wait_for.hpp"

namespace kelbot {
namespace {

void SpawnAt(const SceneObject& prefab, const Transform& place) {
    Instantiate(prefab, place.Position(), place.Rotation());
}

/// By index, since what is spawned may hold spawners of its own.
void SpawnFirst(const std::vector<Ref<RemoteSpawner>>& spawners, std::ptrdiff_t count) {
    // Whichever ends first stops the loop: a count of 5 with 3 spawners fires 3, and a count of
    // zero or less fires none.
    for (std::ptrdiff_t i = 0; i < count && i < std::ssize(spawners); ++i) spawners[i]->Spawn();
}

}  // namespace

ENGINE_TYPE(RemoteSpawner, Component) { type.FIELD(remoteSpawnerId).FIELD(prefab).OPERATION(Spawn); }

void RemoteSpawner::SpawnAllByID(int remoteSpawnerID) {
    if (const auto spawners = AllRemoteSpawnersByID->TryGetValue(remoteSpawnerID)) {
        SpawnFirst(*spawners, std::ssize(*spawners));
    }
}

void RemoteSpawner::SpawnRandomByID(int remoteSpawnerId, int spawnCount) {
    const auto spawners = AllRemoteSpawnersByID->TryGetValue(remoteSpawnerId);
    if (!spawners) return;
    Random::State state = Random::GetState();
    ListUtil::Shuffle(*spawners, state);
    // Stored back so that the next draw goes on from here instead of repeating the shuffle's
    // numbers.
    Random::SetState(state);
    SpawnFirst(*spawners, spawnCount);
}

void RemoteSpawner::SetRemoteSpawnerId(int id) {
    if (id == remoteSpawnerId) return;
    // The registry is keyed by id, so the spawner must leave under the old id before the field
    // changes. A disabled one is picked up by `OnEnable` under the new id.
    if (IsActiveAndEnabled()) Unregister();
    remoteSpawnerId = id;
    if (IsActiveAndEnabled()) Register();
}

void RemoteSpawner::Spawn() { SpawnAt(*prefab, GetTransform()); }

ENGINE_TYPE(DelayedSpawner, Component) {
    type.FIELD(prefab).FIELD(time).FIELD(destroySelfAfterSpawned).FIELD(destroySelfAfterSpawnedTime);
}

Routine DelayedSpawner::SpawnLater() {
    co_await CachedWaitFor::GetCachedWaitForSeconds(time);
    SpawnAt(*prefab, GetTransform());
    if (!destroySelfAfterSpawned) co_return;
    co_await CachedWaitFor::GetCachedWaitForSeconds(destroySelfAfterSpawnedTime);
    Destroy(GetObject());
}

}  // namespace kelbot
