/*
 * Runs, resets and reads the nodes of a graph. A parent calls Execute on a child, which hands over
 * to the child's OnExecute and keeps the answer as its status; that status decides at the next
 * call whether the node goes on or starts afresh. Reset and ListRunning go down the tree through
 * ForEachChild, which Composite and Decorator supply for their children. Execute needs the owner
 * to be set, since the test for a halt goes through it.
 */
#include "engine/graph/tree_node.hpp"

#include "engine/graph/graph_loader.hpp"
#include "engine/graph/graph_owner.hpp"

namespace engine {
namespace {

/// Fields begin in lower case; the name of a task or a node does not.
bool IsMapOfFields(const Node& node) {
    // An empty map counts as fields, so front() is asked only when there is an entry.
    return node.IsMap() &&
           (node.Entries().empty() || !std::isupper(static_cast<unsigned char>(node.Entries().front().key[0])));
}

}  // namespace

ENGINE_ENUM(TaskStatus, Failure, Success, Running, Resting, Error, Optional);
ENGINE_TYPE(TreeNode) {}
ENGINE_TYPE(Composite, TreeNode) { type.Field("do", &Composite::children); }
ENGINE_TYPE(Decorator, TreeNode) { type.Field("do", &Decorator::child); }

void Codec<NodePtr>::Read(NodePtr& value, const Node& node, LoadContext& context) {
    value = GraphLoader::From(context, node).ReadNode(node);
}

TaskStatus TreeNode::Execute(SceneObject& agent, Blackboard& blackboard) {
    // Running makes every parent return without trying its other children.
    if (IsHalted()) return TaskStatus::Running;
    // A Running node goes on with the state it has. On a first visit this does nothing, as
    // `visited` is still false.
    if (status != TaskStatus::Running) Reset();
    visited = true;
    status = OnExecute(agent, blackboard);
    return status;
}

void TreeNode::Reset() {
    // Clearing the flag first ends the descent at any node not visited since its last reset, and
    // makes a Reset called from within OnReset return at once.
    if (!std::exchange(visited, false)) return;
    ForEachChild([](TreeNode& child) { child.Reset(); });
    OnReset();
    status = TaskStatus::Resting;
}

std::string TreeNode::Info() {
    const TypeInfo& type = *Reflected::Of(*this).type;
    const EditorNames* names = type.FindAnnotation<EditorNames>();
    return names && !names->displayName.empty() ? names->displayName : std::string(GraphLoader::ContentName(type));
}

void TreeNode::Read(const Node& node, GraphLoader& loader) {
    if (node.IsNull()) return;
    if (IsMapOfFields(node) || !MainField()) return Reflected::Of(*this).Read(node, loader);

    // With the main field `do`, a list [a, b] is read as the map {do: [a, b]}.
    Node fields = Node::Map();
    fields.PlaceAt(node).Set(MainField(), node);
    Reflected::Of(*this).Read(fields, loader);
}

void TreeNode::ListRunning(std::vector<std::string>& names) {
    ForEachChild([&](TreeNode& child) { child.ListRunning(names); });
}

SceneObject& TreeNode::OwnerObject() const { return owner->GetObject(); }

Blackboard& TreeNode::GetBlackboard() const { return owner->RequireComponent<Blackboard>(); }

bool TreeNode::IsHalted() const { return owner->IsHalted(); }

void Composite::ForEachChild(FunctionRef<void(TreeNode&)> visit) {
    for (const NodePtr& child : children) visit(*child);
}

TaskStatus Decorator::ExecuteChild(SceneObject& agent, Blackboard& blackboard) {
    return child ? child->Execute(agent, blackboard) : TaskStatus::Optional;
}

void Decorator::ForEachChild(FunctionRef<void(TreeNode&)> visit) {
    if (child) visit(*child);
}

}  // namespace engine
