#pragma once

#include "util/containers/serialized_nullable.hpp"
#include "util/prelude.hpp"

namespace kelbot {

class CameraControllerBlendTree;
class KelbotCameraController;

/// What a part of the rig wants of the camera. An empty value gives no opinion, and every blend skips it.
struct CameraControllerBehaviourResult {
    SerializedNullableVector2 position;
    SerializedNullableFloat orthographicSize;
};

/// One way of placing the camera. It sits on a leaf of a blend tree and writes that node's result.
class CameraControllerBehaviour : public Component {
public:
    static void Describe(Type<CameraControllerBehaviour>& type);

    CameraControllerBlendTree& BlendTree() const { return *blendTree; }

    using Component::OnStart;
    virtual void OnStart(CameraControllerBlendTree& node);
    virtual void OnUpdate() = 0;
    virtual void OnLateUpdate() = 0;
    void OnValidate() override;

    Ref<CameraControllerBlendTree> blendTree;
};

/// A weighted node: a leaf with a behaviour, or the sum of the nodes on its child objects.
class CameraControllerBlendTree : public Component {
public:
    static void Describe(Type<CameraControllerBlendTree>& type);

    using Component::OnStart;
    void OnStart(KelbotCameraController& owner, CameraControllerBlendTree* parentNode);
    void OnUpdate();
    void OnLateUpdate();

    Ref<CameraControllerBehaviour> behaviour;
    Ref<KelbotCameraController> controller;
    Ref<CameraControllerBlendTree> parent;
    float weight = 1;
    CameraControllerBehaviourResult result;
    std::vector<Ref<CameraControllerBlendTree>> children;

private:
    void OnValidate() override;
    void OnChildrenChanged() override;
    void OnParentChanged() override;
};

/// The top of one tree. The controller blends its layers in order.
class CameraControllerLayer : public Component {
public:
    static void Describe(Type<CameraControllerLayer>& type);

    using Component::OnStart;
    void OnStart(KelbotCameraController& controller) { blendTree->OnStart(controller, nullptr); }
    void OnUpdate() { blendTree->OnUpdate(); }
    void OnLateUpdate();

    /// Pulls the camera towards its value by its weight, instead of adding to it.
    bool isOverride = true;
    float weight = 1;
    CameraControllerBehaviourResult result;
    Ref<CameraControllerBlendTree> blendTree;

private:
    void OnValidate() override;
};

/// The weighted sums over a node's children. Weights are not normalised: two children of weight 1 add up.
namespace CameraControllerUtil {
std::optional<Vector2> CalcPosition(const CameraControllerBlendTree& node);
std::optional<float> CalcOrthographicSize(const CameraControllerBlendTree& node);
}  // namespace CameraControllerUtil

}  // namespace kelbot
