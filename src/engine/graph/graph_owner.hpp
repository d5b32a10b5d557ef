#pragma once

#include "engine/assets/asset.hpp"
#include "engine/graph/blackboard.hpp"
#include "engine/graph/status.hpp"

namespace engine {

class StateGraph;
class TreeNode;

/// A graph as authored, "Name.graph.yaml"; docs/content/graphs.md has the format. Each owner builds its own copy.
struct GraphAsset {
    explicit GraphAsset(const Node& document);

    Node document;
    /// Its own declarations and those of the graphs it runs.
    Node variables;
};

/// Runs a graph on its object, with the `Blackboard` of that object. Disabling it stops the graph.
class GraphOwner : public Component {
public:
    static void Describe(Type<GraphOwner>& type);

    GraphOwner();
    ~GraphOwner() override;

    Asset<GraphAsset> graph;
    /// Starts the graph when enabled, and ticks it every frame.
    bool autoUpdate = false;
    /// Raised when the graph has stopped, with the flag given to `StopBehaviour`.
    Event<bool> onStopped;

    /// Null when the object has none.
    Blackboard* GetBlackboard() const { return GetComponent<Blackboard>(); }

    /// Starts from the beginning, without a tick. Does nothing while it is running, or with no graph.
    void StartBehaviour(bool updateEveryFrame = false);
    /// One tick, if it is running. An error in a task is logged, and interrupts the graph's work.
    void UpdateBehaviour();
    /// Interrupts every running task. From inside a tick, the tick is cut short first.
    void StopBehaviour(bool success = true);
    /// Whether the graph has been started and not stopped.
    bool IsRunning() const { return running; }
    /// Stopped during the tick that is under way.
    bool IsHalted() const { return halted; }
    /// Null until it is first started.
    TreeNode* Root() const { return root.get(); }
    /// What the root answered at the last tick.
    TaskStatus RootStatus() const { return rootStatus; }
    /// The info texts of the running tasks, for people to read.
    std::string Activity() const;

    void OnValidate() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;

protected:
    /// The key of the graph's file that holds what this kind of owner runs.
    virtual const char* RootKey() const = 0;

private:
    void Build();
    void Begin();
    void Interrupt();

    std::unique_ptr<TreeNode> root;
    /// Every node and condition under `root`.
    std::vector<TreeNode*> nodes;
    TaskStatus rootStatus = TaskStatus::Resting;
    bool running = false;
    bool everyFrame = false;
    bool ticking = false;
    bool halted = false;
    bool stoppedWithSuccess = false;
};

/// Runs a `tree`. A tree that has finished starts again at the next tick.
class BehaviourTreeOwner : public GraphOwner {
    const char* RootKey() const override { return "tree"; }
};

/// Runs `states`. A name is empty when there is no such state; "deep" is that of the innermost machine.
class StateGraphOwner : public GraphOwner {
public:
    static void Describe(Type<StateGraphOwner>& type);

    /// Enters a state of the root machine, again if it is current. False when it is unknown or nothing is running.
    bool TriggerState(const std::string& stateName);

    const std::string& CurrentRootStateName() const;
    const std::string& PreviousRootStateName() const;
    const std::string& CurrentDeepStateName() const;
    const std::string& PreviousDeepStateName() const;

private:
    const char* RootKey() const override { return "states"; }
    StateGraph* Machine() const;
};

}  // namespace engine
