/*
 * Evaluates trees of weighted camera wishes from the leaves up. A behaviour writes its own node's
 * result, a node without one sums its children, and a layer sums the nodes under its root.
 * Starting hands the controller and parent links down the tree, while validation rebuilds the
 * parent and child links from the scene's objects.
 */
#include "stage/camera/camera_controller_blend_tree.hpp"

#include "stage/camera/kelbot_camera_controller.hpp"
#include "util/objects/transform_util.hpp"

namespace kelbot {
namespace {

template <class T>
std::optional<T> WeightedSum(const CameraControllerBlendTree& node,
                             SerializedNullable<T> CameraControllerBehaviourResult::*quantity) {
    std::optional<T> sum;
    for (const auto& child : node.children) {
        const SerializedNullable<T>& value = child->result.*quantity;
        if (child->weight != 0 && value.HasValue) sum = sum.value_or(T()) + value.Value * child->weight;
    }
    return sum;
}

CameraControllerBehaviourResult SumOfChildren(const CameraControllerBlendTree& node) {
    return {CameraControllerUtil::CalcPosition(node), CameraControllerUtil::CalcOrthographicSize(node)};
}

}  // namespace

std::optional<Vector2> CameraControllerUtil::CalcPosition(const CameraControllerBlendTree& node) {
    return WeightedSum(node, &CameraControllerBehaviourResult::position);
}

std::optional<float> CameraControllerUtil::CalcOrthographicSize(const CameraControllerBlendTree& node) {
    return WeightedSum(node, &CameraControllerBehaviourResult::orthographicSize);
}

ENGINE_TYPE(CameraControllerBehaviour, Component) { type.FIELD(blendTree); }

void CameraControllerBehaviour::OnStart(CameraControllerBlendTree& node) { blendTree = &node; }

void CameraControllerBehaviour::OnValidate() {
    if (!blendTree) blendTree = GetComponent<CameraControllerBlendTree>();
}

ENGINE_TYPE(CameraControllerBlendTree, Component) {
    type.FIELD(behaviour).FIELD(controller).FIELD(parent).FIELD(weight).FIELD(children);
}

// The links are set before the behaviour starts, so it can already reach the controller through
// its node.
void CameraControllerBlendTree::OnStart(KelbotCameraController& owner, CameraControllerBlendTree* parentNode) {
    controller = &owner;
    parent = parentNode;
    if (behaviour) behaviour->OnStart(*this);
    for (const auto& child : children) child->OnStart(owner, this);
}

void CameraControllerBlendTree::OnUpdate() {
    if (behaviour) behaviour->OnUpdate();
    for (const auto& child : children) child->OnUpdate();
}

void CameraControllerBlendTree::OnLateUpdate() {
    // A behaviour ends the walk: its result is not overwritten by a sum, and nodes below it get no
    // late update.
    if (behaviour) return behaviour->OnLateUpdate();
    // Children run even at weight 0, which lets the follow behaviour keep its saved position on
    // the camera.
    for (const auto& child : children) child->OnLateUpdate();
    result = weight != 0 ? SumOfChildren(*this) : CameraControllerBehaviourResult();
}

void CameraControllerBlendTree::OnValidate() {
    OnChildrenChanged();
    OnParentChanged();
}

// Looks at direct child objects only, so a node below a plain object is not found. A controller
// that is already set is kept.
void CameraControllerBlendTree::OnChildrenChanged() {
    std::vector<Ref<CameraControllerBlendTree>> found;
    for (const SceneObject* child : GetObject().Children()) {
        if (auto* node = child->GetComponent<CameraControllerBlendTree>()) found.emplace_back(node);
    }
    if (found != children) children = std::move(found);
    if (!controller) controller = GetComponentInParent<KelbotCameraController>();
}

void CameraControllerBlendTree::OnParentChanged() {
    const SceneObject* above = GetObject().Parent();
    parent = above ? above->GetComponent<CameraControllerBlendTree>() : nullptr;
    // The parent collects its children again, so both ends of the link agree.
    if (parent) parent->OnChildrenChanged();
}

ENGINE_TYPE(CameraControllerLayer, Component) { type.FIELD(isOverride).FIELD(weight).FIELD(blendTree); }

void CameraControllerLayer::OnLateUpdate() {
    blendTree->OnLateUpdate();
    // The sum comes from the root's children and not from its result, so the root's own weight has
    // no effect and a behaviour must sit below the root to count.
    result = SumOfChildren(*blendTree);
}

void CameraControllerLayer::OnValidate() {
    if (!blendTree) blendTree = GetComponentInChildren<CameraControllerBlendTree>();
    TransformUtil::ResetLocalPRS(GetTransform());
}

}  // namespace kelbot
