#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/graph/parameter.hpp"
#include "engine/graph/status.hpp"

namespace engine {

class GraphLoader;
class GraphOwner;

/// How an editor would present a class of task or node. An annotation of its type; every text may be empty.
struct EditorNames {
    std::string category;
    std::string displayName;
    std::string description;
    std::string icon;
    std::string color;
};

/// Marks a field that an editor would insist on.
struct RequiredField {};

/// A node of one owner's copy of a graph. Tasks are its leaves.
class TreeNode {
public:
    static void Describe(Type<TreeNode>& type);
    virtual ~TreeNode() = default;

    /// A node that has ended is reset before it runs again.
    TaskStatus Execute(SceneObject& agent, Blackboard& blackboard);
    /// Interrupts whatever runs at or below it, and leaves it all Resting.
    void Reset();
    /// What it last answered.
    TaskStatus Status() const { return status; }

    /// One line that says what it does.
    virtual std::string Info();
    /// Reads what content wrote after its name: fields, children, or the value of its main field.
    virtual void Read(const Node& node, GraphLoader& loader);
    virtual void OnGraphStarted() {}
    /// The names of the tasks that are running at or below it.
    virtual void ListRunning(std::vector<std::string>& names);

    GraphOwner& Owner() const { return *owner; }
    bool HasOwner() const { return owner; }
    /// The object that the graph runs on.
    SceneObject& OwnerObject() const;
    Blackboard& GetBlackboard() const;

protected:
    virtual TaskStatus OnExecute(SceneObject& agent, Blackboard& blackboard) = 0;
    /// After the children have been reset.
    virtual void OnReset() {}
    virtual void ForEachChild(FunctionRef<void(TreeNode&)>) {}
    /// The field that takes the value when content gives no map of fields.
    virtual const char* MainField() const { return nullptr; }

    /// Ticks can add up to a hair less than they should; seconds this near to a limit have reached it.
    static constexpr double TickTolerance = 1e-5;
    /// The graph was stopped during this tick, which must run nothing more.
    bool IsHalted() const;

private:
    friend class GraphLoader;

    GraphOwner* owner = nullptr;
    TaskStatus status = TaskStatus::Resting;
    bool visited = false;
};

using NodePtr = std::unique_ptr<TreeNode>;

/// A node with any number of children, which content lists under `do`.
class Composite : public TreeNode {
public:
    static void Describe(Type<Composite>& type);

    int ChildCount() const { return static_cast<int>(children.size()); }

protected:
    void ForEachChild(FunctionRef<void(TreeNode&)> visit) override;
    const char* MainField() const override { return "do"; }

    std::vector<NodePtr> children;
};

/// A node with one child, or none. Several under `do` are one sequence.
class Decorator : public TreeNode {
public:
    static void Describe(Type<Decorator>& type);

protected:
    /// Optional when there is no child.
    TaskStatus ExecuteChild(SceneObject& agent, Blackboard& blackboard);
    void ForEachChild(FunctionRef<void(TreeNode&)> visit) override;
    const char* MainField() const override { return "do"; }

    NodePtr child;
};

namespace detail {
/// Nodes are built from content for each owner, and neither stored nor copied.
template <class Pointer>
struct BuiltOnly {
    static Node Write(const Pointer& node) { return node ? Node::String(node->Info()) : Node(); }
    static void Copy(Pointer&, const Pointer&, const Remap&) {
        throw InvalidOperationError("a graph cannot be copied");
    }
};
}  // namespace detail

template <>
struct Codec<NodePtr> : detail::BuiltOnly<NodePtr> {
    static void Read(NodePtr& value, const Node& node, LoadContext& context);
};

}  // namespace engine
