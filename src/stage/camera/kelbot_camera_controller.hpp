#pragma once

#include "stage/camera/camera_controller_blend_tree.hpp"

namespace engine {
class Camera;
}

namespace kelbot {

class KelbotCameraControllerStateMachine;

/// Owns the stage camera: after each frame's updates it blends its layers into one position and size.
class KelbotCameraController : public Component {
public:
    static void Describe(Type<KelbotCameraController>& type);

    /// The enabled controller; null when there is none, or more than one.
    static KelbotCameraController* Instance();

    /// The area that the camera's centre may occupy.
    Rect LevelBounds() const { return Rect::FromMinMax({_xMin, _yMin}, {_xMax, _yMax}); }
    /// Both rectangles stay the same from one fixed step to the next.
    Rect GetVisibleRect();
    Rect GetDustAwakeRect();

    Ref<Camera> targetCamera;
    Ref<KelbotCameraControllerStateMachine> manager;
    std::vector<Ref<CameraControllerLayer>> layers;
    CameraControllerBehaviourResult result;
    float dustAwakeRectPadding = 2;

private:
    void OnEnable() override { Instances->emplace_back(this); }
    void OnDisable() override { std::erase(*Instances, this); }
    void OnStart() override;
    void OnFrame() override;
    void OnAfterFrame() override;

    void RefreshLimits();
    void RefreshRects();
    template <class T>
    T Blend(T current, SerializedNullable<T> CameraControllerBehaviourResult::*quantity) const;

    static inline RunState<std::vector<Ref<KelbotCameraController>>> Instances;

    Bounds _levelBounds;
    float _xMin = 0, _xMax = 0, _yMin = 0, _yMax = 0;
    float lastVisibleRectUpdated = 0;
    Rect visibleRect;
    Rect dustAwakeRect;
};

}  // namespace kelbot
