/*
 * Loads graph assets and runs an owner's copy of one. Build makes the nodes, StartBehaviour and
 * Begin set them going, and UpdateBehaviour executes the root once per tick. A stop or restart
 * requested by a task during a tick is only noted in the flags, and UpdateBehaviour carries it out
 * once the root has returned, so that nodes are not reset while they execute. The state graph
 * owner adds access to states by name on top of this.
 */
#include "engine/graph/graph_owner.hpp"

#include <algorithm>

#include "engine/graph/graph_loader.hpp"
#include "engine/graph/state_graph.hpp"

namespace engine {
namespace {

const std::string noState;

/// Adds the declarations of a graph and of those it runs, the outermost first.
void CollectVariables(const Node& document, Node& variables, std::vector<std::string>& seen) {
    if (const Node* own = document.Find("variables")) {
        for (const Node& entry : own->Entries()) {
            // The first declaration of a name wins, and since a document is handled before the
            // files it runs, that is the outermost one.
            if (!variables.Find(entry.key)) variables.Set(entry.key, entry);
        }
    }
    const auto search = [&](const auto& self, const Node& node) -> void {
        if (node.key == "Run" && node.tag == "asset") {
            // Files that run each other would otherwise be followed without end.
            if (std::ranges::find(seen, node.Text()) != seen.end()) return;
            seen.push_back(node.Text());
            CollectVariables(GraphLoader::ReadGraphFile(node), variables, seen);
        } else if (node.IsMap() || node.IsList()) {
            for (const Node& inner : node.IsMap() ? node.Entries() : node.Items()) self(self, inner);
        }
    };
    search(search, document);
}

}  // namespace

ENGINE_ASSET(GraphAsset, ".graph.yaml") { return std::make_shared<GraphAsset>(source.document); }

ENGINE_TYPE(GraphOwner, Component) {
    type.FIELD(graph).FIELD(autoUpdate).FIELD(onStopped).READABLE(running).Readable("activity", &GraphOwner::Activity);
    type.OPERATION(StopBehaviour);
}
ENGINE_SUBTYPE(BehaviourTreeOwner);
ENGINE_TYPE(StateGraphOwner, GraphOwner) {
    type.Readable("state", &StateGraphOwner::CurrentDeepStateName).OPERATION(TriggerState);
}

GraphAsset::GraphAsset(const Node& document) : document(document), variables(Node::Map()) {
    document.AllowKeys({"variables", "tree", "subtrees", "states", "any"});
    std::vector<std::string> seen;
    CollectVariables(document, variables, seen);
}

// Defined here because the header only forward-declares TreeNode, and destroying the unique_ptr
// needs the complete type.
GraphOwner::GraphOwner() = default;
GraphOwner::~GraphOwner() = default;

void GraphOwner::Build() {
    const Node& document = graph->document;
    Blackboard* blackboard = GetBlackboard();
    if (!blackboard) document.Fail(GetObject().Path() + " needs a Blackboard to run this graph");
    // Called only for its failure when the key is absent. StateGraphOwner::Machine depends on it:
    // with `states` present, ReadGraph returns a StateGraph.
    document.At(RootKey());
    // Must precede the loader, which looks variables up by name as it reads the tasks.
    blackboard->Declare(graph->variables);

    GraphLoader loader(*this, *blackboard);
    root = loader.ReadGraph(document);
    nodes = loader.Nodes();
}

void GraphOwner::StartBehaviour(bool updateEveryFrame) {
    if (running || !graph) return;
    if (!root) Build();
    running = true;
    everyFrame = updateEveryFrame;
    // During a tick the old run has yet to be interrupted, so UpdateBehaviour calls Begin
    // afterwards.
    if (!ticking) Begin();
}

void GraphOwner::Begin() {
    rootStatus = TaskStatus::Resting;
    for (TreeNode* node : nodes) node->OnGraphStarted();
    if (auto* machine = dynamic_cast<StateGraph*>(root.get())) machine->EnterFirstState();
}

void GraphOwner::UpdateBehaviour() {
    if (!running || ticking) return;
    ticking = true;
    // After an error the root is reset but `running` stays true, so the next update executes it
    // afresh.
    if (!Guarded(this, [&] { rootStatus = root->Execute(GetObject(), RequireComponent<Blackboard>()); })) {
        rootStatus = TaskStatus::Error;
        root->Reset();
    }
    ticking = false;

    if (!std::exchange(halted, false)) return;
    // Read before Interrupt, whose `onStopped` handlers may start the graph themselves. That start
    // calls Begin at once, as the tick is over, and must not lead to a second one here.
    const bool startedAgain = running;
    Interrupt();
    if (startedAgain) Begin();
}

void GraphOwner::StopBehaviour(bool success) {
    // A second stop ends here, so `onStopped` is raised once for each run.
    if (!std::exchange(running, false)) return;
    stoppedWithSuccess = success;
    if (ticking) {
        halted = true;
    } else {
        Interrupt();
    }
}

void GraphOwner::Interrupt() {
    // Listeners come last, so they find the work already ended and may start the graph again.
    root->Reset();
    if (auto* machine = dynamic_cast<StateGraph*>(root.get())) machine->Leave();
    onStopped(stoppedWithSuccess);
}

std::string GraphOwner::Activity() const {
    std::vector<std::string> names;
    if (root) root->ListRunning(names);
    std::string text;
    for (const std::string& name : names) text.append(text.empty() ? "" : "; ").append(name);
    return text;
}

void GraphOwner::OnValidate() {
    // Building replaces every node, which a running graph is still using, so that case is left
    // out.
    if (graph && !running) Build();
}

void GraphOwner::OnEnable() {
    if (autoUpdate) StartBehaviour(true);
}

void GraphOwner::OnFrame() {
    if (everyFrame) UpdateBehaviour();
}

void GraphOwner::OnDisable() { StopBehaviour(); }

// Null before the first build, which the name getters answer with the shared empty string.
// TriggerState needs no such check, because a running graph has a root.
StateGraph* StateGraphOwner::Machine() const { return static_cast<StateGraph*>(Root()); }

bool StateGraphOwner::TriggerState(const std::string& stateName) {
    return IsRunning() && Machine()->Trigger(stateName);
}

const std::string& StateGraphOwner::CurrentRootStateName() const {
    return Machine() ? Machine()->CurrentName() : noState;
}

const std::string& StateGraphOwner::PreviousRootStateName() const {
    return Machine() ? Machine()->PreviousName() : noState;
}

const std::string& StateGraphOwner::CurrentDeepStateName() const {
    return Machine() ? Machine()->Innermost().CurrentName() : noState;
}

const std::string& StateGraphOwner::PreviousDeepStateName() const {
    return Machine() ? Machine()->Innermost().PreviousName() : noState;
}

}  // namespace engine
