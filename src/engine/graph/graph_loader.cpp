/*
 * Turns the nodes of a graph document into task objects for one owner. ReadGraph picks a tree or a
 * state machine, ReadNode and ReadCondition decide from the shape of a node which class it means,
 * and ReadNamed creates that class and lets it read its own content with this loader as the
 * context. Nested tasks therefore come back through the same methods. Along the way the loader
 * collects the nodes it adopts and keeps track of the document whose subtrees are in scope.
 */
#include "engine/graph/graph_loader.hpp"

#include <algorithm>

#include "engine/assets/resources.hpp"
#include "engine/graph/graph_owner.hpp"
#include "engine/graph/state_graph.hpp"

namespace engine {
namespace {

bool IsNodeClass(const TypeInfo* type) { return type && type->create && type->IsA(TypeOf<TreeNode>()); }

const TypeInfo& FindNodeClass(std::string_view name, const Node& where) {
    // The prefixed name is tried first, so `Sequence` means "Graph/Sequence" even if another class
    // is registered as plain "Sequence".
    const TypeInfo* type = TypeInfo::Find(std::string(GraphLoader::StockPrefix).append(name));
    if (!type) type = TypeInfo::Find(name);
    if (IsNodeClass(type)) return *type;

    // These two are handled in ReadNode and are not looked up as classes, so the suggestions have
    // to name them separately.
    std::vector<std::string> known{"If", "Run"};
    for (const TypeInfo* candidate : TypeInfo::All()) {
        if (IsNodeClass(candidate)) known.emplace_back(GraphLoader::ContentName(*candidate));
    }
    where.FailUnknown("task", name, known);
}

}  // namespace

bool NamesVariable(const Node& node) { return node.IsScalar() && node.Text().starts_with('$'); }

const char* LiteralTypeName(const Node& node) {
    if (node.IsList()) return node.Items().size() == 2 ? "Vector2" : "Vector3";
    if (!node.IsScalar()) return nullptr;
    const std::string& text = node.Text();
    // Comes before the checks on the text, so that a quoted "true" or "12" stays a string.
    if (node.IsString()) return "string";
    if (text == "true" || text == "false") return "bool";
    // Int is tested before float because its characters are a subset: -12 is an int, 1.5 fails
    // here on the dot and becomes a float, and 1e5 has no type at all.
    if (text.find_first_not_of("-0123456789") == text.npos) return "int";
    return text.find_first_not_of("-0123456789.") == text.npos ? "float" : nullptr;
}

GraphLoader::GraphLoader(GraphOwner& owner, Blackboard& blackboard)
    : PathContext(owner.GetObject(), &owner.GetObject()), owner(owner), blackboard(blackboard) {}

GraphLoader& GraphLoader::From(LoadContext& context, const Node& where) {
    auto* loader = dynamic_cast<GraphLoader*>(&context);
    if (!loader) where.Fail("this has a meaning only inside a graph");
    return *loader;
}

const Node& GraphLoader::ReadGraphFile(const Node& path) {
    const Node* file = Resources::ReadDocument(path.Text() + ".graph.yaml");
    if (!file) path.FailUnknown("graph", path.Text(), Resources::List("", ".graph.yaml"));
    return *file;
}

std::string_view GraphLoader::ContentName(const TypeInfo& type) {
    return std::string_view(type.name).substr(type.name.starts_with(StockPrefix) ? StockPrefix.size() : 0);
}

// The list holds plain pointers, while the tree owns the nodes. ReadNamed adopts a node before
// reading it, so a task knows its owner while it reads, and parents precede their children in the
// list.
void GraphLoader::Adopt(TreeNode& node) {
    node.owner = &owner;
    nodes.push_back(&node);
}

NodePtr GraphLoader::ReadGraph(const Node& graph) {
    document = &graph;
    if (!graph.Find("states")) return ReadNode(graph.At("tree"));
    if (graph.Find("tree")) graph.Fail("a graph has a tree or states, not both");
    auto machine = Create<StateGraph>();
    machine->Read(graph, *this);
    return machine;
}

NodePtr GraphLoader::ReadNode(const Node& node) {
    // A list of one needs no sequence around it and becomes its single task. An empty list still
    // becomes a Sequence.
    if (node.IsList()) return node.Items().size() == 1 ? ReadNode(node.Items().front()) : ReadNamed("Sequence", node);
    // The text was the task's name, so the task gets an empty node to read, placed where the name
    // stands.
    if (node.IsScalar()) return ReadNamed(node.Text(), Node().PlaceAt(node));
    if (node.Entries().size() != 1) node.Fail("expected one task, as 'Name' or 'Name: {fields}'");

    const Node& content = node.Entries().front();
    if (content.key == "If") return ReadCondition(content);
    if (content.key == "Run") return ReadSubtree(content);
    return ReadNamed(content.key, content);
}

NodePtr GraphLoader::ReadNamed(std::string_view name, const Node& content) {
    const TypeInfo& type = FindNodeClass(name, content);
    NodePtr node(static_cast<TreeNode*>(type.CastTo(TypeOf<TreeNode>(), type.create())));
    Adopt(*node);
    node->Read(content, *this);
    return node;
}

NodePtr GraphLoader::ReadSubtree(const Node& name) {
    const Node* const outer = document;
    const Node* tree = nullptr;
    if (name.tag == "asset") {
        // Names under `subtrees` now resolve in the file that was just opened, until `outer` is
        // put back at the end.
        document = &ReadGraphFile(name);
        tree = &document->At("tree");
    } else {
        const Node& subtrees = document->At("subtrees");
        tree = subtrees.Find(name.Text());
        if (!tree) {
            std::vector<std::string> known;
            for (const Node& entry : subtrees.Entries()) known.push_back(entry.key);
            name.FailUnknown("subtree", name.Text(), known);
        }
    }
    // Trees are compared by address. If A runs B and B runs A, the list holds A and B when A turns
    // up again, and reading fails instead of recursing forever. Running one tree twice side by
    // side is fine, since it is popped after each reading.
    if (std::ranges::find(openTrees, tree) != openTrees.end()) name.Fail("'" + name.Text() + "' runs itself");

    openTrees.push_back(tree);
    NodePtr node = ReadNode(*tree);
    openTrees.pop_back();
    document = outer;
    return node;
}

ConditionPtr GraphLoader::ReadCondition(const Node& node) {
    constexpr std::string_view negation = "not ";
    NodePtr read;
    if (node.IsList()) {
        read = ReadNamed("All", node);
    } else if (NamesVariable(node)) {
        read = ReadNamed("Compare", node);
    } else if (node.IsScalar() && node.Text().starts_with(negation)) {
        // "not $alarm" loses its first four characters, and Not reads "$alarm" as if it had been
        // written as its content.
        read = ReadNamed("Not", Node::Plain(node.Text().substr(negation.size())).PlaceAt(node));
    } else {
        read = ReadNode(node);
    }
    // Checked while `read` still owns the node, so a failure frees it; the release below can then
    // rely on the static_cast.
    if (!dynamic_cast<ConditionTask*>(read.get())) node.Fail("expected a condition, not '" + read->Info() + "'");
    return ConditionPtr(static_cast<ConditionTask*>(read.release()));
}

Variable& GraphLoader::RequireVariable(const Node& node) {
    if (!NamesVariable(node)) node.Fail("expected a $variable");
    // Drops the dollar sign: "$speed" looks up "speed".
    return blackboard.Require(node.Text().substr(1), node);
}

Variable& GraphLoader::RequireVariable(const Node& node, const VariableType& type) {
    Variable& variable = RequireVariable(node);
    if (!variable.GetType().Fits(type)) {
        node.Fail(Format("'{0}' is a {1}, but a {2} is needed here", variable.Name(), variable.GetType().Name(),
                         type.Name()));
    }
    return variable;
}

}  // namespace engine
