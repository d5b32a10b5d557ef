#pragma once

#include "core/singleton/persistent_singleton.hpp"

namespace engine {
class Camera;
}  // namespace engine

namespace kelbot {

/// Holds the one camera that draws the widgets of every scene.
class KelbotUICamera : public PersistentSingleton<KelbotUICamera> {
public:
    static void Describe(Type<KelbotUICamera>& type);

    /// Empty when no scene placed the holder, so that it was made on demand.
    Ref<Camera> GetUICamera() const { return m_camera; }

    Ref<Camera> m_camera;
};

/// Has the canvas on its object drawn by the shared UI camera.
class KelbotUICanvas : public Component {
private:
    void OnStart() override;
};

}  // namespace kelbot
