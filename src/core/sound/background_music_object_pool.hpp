#pragma once

#include "core/pools/plain_object_pool.hpp"
#include "util/prelude.hpp"

namespace engine {
class AudioSource;
}

namespace kelbot {

/// Makes inactive, looping music sources under one persistent parent.
class BackgroundMusicPooledObjectPolicy : public PooledObjectPolicy<Ref<AudioSource>> {
public:
    Ref<AudioSource> Create() override;
    void Return(Ref<AudioSource>& instance) override;

private:
    Ref<SceneObject> pool;
};

class BackgroundMusicObjectPool : public plain::ObjectPool<Ref<AudioSource>> {
public:
    BackgroundMusicObjectPool();
};

}  // namespace kelbot
