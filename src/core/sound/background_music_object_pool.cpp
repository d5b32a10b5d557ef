/*
 * Builds music sources for the pool and puts returned ones back into their starting state.
 */
#include "core/sound/background_music_object_pool.hpp"

#include "engine/audio/audio_source.hpp"

namespace kelbot {
namespace {

// New and returned sources both pass through here, so changes a user made to these settings do not
// carry over to the next one.
void Initialize(AudioSource& source) {
    source.GetObject().SetActive(false);
    source.SetEnabled(true);
    source.playOnAwake = false;
    source.priority = 0;
    source.spatialBlend = 0;
    source.rolloffMode = AudioRolloffMode::Logarithmic;
    source.loop = true;
}

}  // namespace

Ref<AudioSource> BackgroundMusicPooledObjectPolicy::Create() {
    // Made on the first call, and again should the parent have been destroyed.
    if (!pool) {
        pool = &SceneObject::Create("[Pool:BGM]");
        Scenes::MakePersistent(*pool);
    }
    AudioSource& source = SceneObject::Create("BGM", pool).AddComponent<AudioSource>();
    Initialize(source);
    return &source;
}

void BackgroundMusicPooledObjectPolicy::Return(Ref<AudioSource>& instance) {
    instance->Stop();
    Initialize(*instance);
}

BackgroundMusicObjectPool::BackgroundMusicObjectPool()
    : ObjectPool(std::make_unique<BackgroundMusicPooledObjectPolicy>()) {}

}  // namespace kelbot
