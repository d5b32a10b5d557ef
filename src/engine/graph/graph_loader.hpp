#pragma once

#include "engine/assets/object_path.hpp"
#include "engine/graph/task.hpp"

namespace engine {

/// Whether the node is "$Name", or "$" alone.
bool NamesVariable(const Node& node);
/// The type that a value has by its looks: true, 1, 1.0, "text", [1, 2]. Null when it has none.
const char* LiteralTypeName(const Node& node);

/// Builds one owner's copy of a graph, with its parameters linked to the owner's blackboard.
class GraphLoader : public PathContext {
public:
    /// What the engine's own nodes are registered under, so that their short names stay free for other classes.
    static constexpr std::string_view StockPrefix = "Graph/";

    GraphLoader(GraphOwner& owner, Blackboard& blackboard);

    /// Fails at `where` when something other than a graph is being read.
    static GraphLoader& From(LoadContext& context, const Node& where);
    /// The document of the graph at a resource path.
    static const Node& ReadGraphFile(const Node& path);
    /// What a graph calls that class of node.
    static std::string_view ContentName(const TypeInfo& type);

    NodePtr ReadGraph(const Node& document);
    /// "Name", "Name: what it reads", or a list, which is a sequence.
    NodePtr ReadNode(const Node& node);
    ConditionPtr ReadCondition(const Node& node);

    /// The variable that "$Name" names.
    Variable& RequireVariable(const Node& node);
    /// It must also fit `type`.
    Variable& RequireVariable(const Node& node, const VariableType& type);
    Blackboard& GetBlackboard() const { return blackboard; }

    template <class T>
    std::unique_ptr<T> Create() {
        auto node = std::make_unique<T>();
        Adopt(*node);
        return node;
    }
    const std::vector<TreeNode*>& Nodes() const { return nodes; }

private:
    void Adopt(TreeNode& node);
    NodePtr ReadNamed(std::string_view name, const Node& content);
    NodePtr ReadSubtree(const Node& name);

    GraphOwner& owner;
    Blackboard& blackboard;
    std::vector<TreeNode*> nodes;
    /// The file being read, whose `subtrees` are in scope.
    const Node* document = nullptr;
    /// The trees being read through `Run`, to notice one that runs itself.
    std::vector<const Node*> openTrees;
};

}  // namespace engine

/// Registers one of the engine's own nodes and opens the body of its `Describe`.
#define ENGINE_STOCK_NODE(T, Base)                                      \
    ENGINE_REGISTRATION = ::engine::RegisterType<T, Base>("Graph/" #T); \
    void T::Describe([[maybe_unused]] ::engine::Type<T>& type)
/// The same for one with no fields of its own.
#define ENGINE_STOCK_SUBTYPE(T) ENGINE_REGISTRATION = ::engine::RegisterType<T>("Graph/" #T)
