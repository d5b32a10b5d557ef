#pragma once

#include "engine/graph/graph_owner.hpp"
#include "engine/graph/tree_node.hpp"
#include "support/game_test.hpp"

namespace engine {

/// Runs a graph on an object called "Agent", one tick at a time.
class GraphTest : public GameTest {
public:
    /// `components` are more of the agent's, separated by commas; `others` are more objects of the scene.
    void Start(const std::string& graph, const std::string& components = "", const std::string& others = "") {
        const std::string name = "G" + ToText(++graphs);
        AddFile(name + ".graph.yaml", graph);
        const bool states = ParseYaml(graph, name).Find("states");
        Load("- name: Agent\n  components: [Blackboard, {" + std::string(states ? "StateGraph" : "BehaviourTree") +
             "Owner: {graph: " + name + "}}, " + components + "]\n" + others);
        owner = &Get<GraphOwner>("Agent");
        blackboard = owner->GetBlackboard();
        owner->StartBehaviour();
    }

    /// A tick, after a frame as long as a fixed step.
    TaskStatus Tick() {
        Steps();
        owner->UpdateBehaviour();
        return owner->RootStatus();
    }
    /// The number of the first tick in which the tree ends, counting from 1; 0 if it does not.
    int TicksToEnd() {
        for (int ticks = 1; ticks <= 500; ++ticks) {
            if (Tick() != TaskStatus::Running) return ticks;
        }
        return 0;
    }

    /// The info text of a task written as "Name: {fields}".
    std::string InfoOf(const std::string& task, const std::string& components = "") {
        Start("tree:\n  " + task, components);
        return owner->Root()->Info();
    }
    std::string Text(std::string_view variable) { return blackboard->Find(variable)->Text(); }

    Ref<GraphOwner> owner;
    Ref<Blackboard> blackboard;

private:
    int graphs = 0;
};

}  // namespace engine
