#pragma once

#include "util/containers/list_dictionary.hpp"
#include "util/prelude.hpp"

namespace kelbot {

/// A spawn point that code elsewhere fires by its id.
class RemoteSpawner : public Component {
public:
    static void Describe(Type<RemoteSpawner>& type);

    static void SpawnAllByID(int remoteSpawnerID);
    /// Fires up to `spawnCount` different ones.
    static void SpawnRandomByID(int remoteSpawnerId, int spawnCount);

    int RemoteSpawnerId() const { return remoteSpawnerId; }
    void SetRemoteSpawnerId(int id);
    void Spawn();

    Ref<SceneObject> prefab;

private:
    void OnEnable() override { Register(); }
    void OnDisable() override { Unregister(); }
    void Register() { AllRemoteSpawnersByID->AddElementIfNotExists(remoteSpawnerId, this); }
    void Unregister() { AllRemoteSpawnersByID->RemoveElementAndRemoveListIfEmpty(remoteSpawnerId, this); }

    static inline RunState<ListDictionary<int, Ref<RemoteSpawner>>> AllRemoteSpawnersByID;

    int remoteSpawnerId = 0;
};

/// Spawns one object some time after it starts.
class DelayedSpawner : public Component {
public:
    static void Describe(Type<DelayedSpawner>& type);

    Ref<SceneObject> prefab;
    float time = 0;
    bool destroySelfAfterSpawned = false;
    float destroySelfAfterSpawnedTime = 0;

private:
    void OnStart() override { Start(SpawnLater()); }
    Routine SpawnLater();
};

}  // namespace kelbot
