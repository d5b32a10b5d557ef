#pragma once

#include "util/prelude.hpp"

namespace kelbot {

/// What the two kinds of single instance share. `T` is the class that derives from it.
template <class T>
class SingleInstance : public Component {
public:
    /// Never null: when none is known it takes the first in the scenes, and failing that makes a blank one.
    static T* Instance() {
        if (!*_instance) *_instance = FindComponent<T>();
        if (!*_instance) *_instance = &SceneObject::Create(TypeOf<T>().name).template AddComponent<T>();
        return *_instance;
    }

    /// Neither searches nor creates, so it suits hooks that run while a scene is torn down.
    static bool HasInstance() { return *_instance != nullptr; }

protected:
    static inline constinit RunState<Ref<T>> _instance;
};

}  // namespace kelbot
