// The engine's own decorators. Content names them; no code does.

#include "engine/graph/graph_loader.hpp"

namespace engine::stock {

using enum TaskStatus;

/// Runs its child if a condition holds as it starts, and fails otherwise.
class When : public Decorator {
public:
    static void Describe(Type<When>& type);

    void Read(const Node& node, GraphLoader& loader) override {
        node.At("if");
        Decorator::Read(node, loader);
    }

protected:
    TaskStatus OnExecute(SceneObject& agent, Blackboard& blackboard) override {
        if (Status() != Running && !condition->Check(agent, blackboard)) return Failure;
        return ExecuteChild(agent, blackboard);
    }

    ConditionPtr condition;
};

ENGINE_STOCK_NODE(When, Decorator) { type.Field("if", &When::condition); }

/// Checks again at every tick.
class While : public When {
    TaskStatus OnExecute(SceneObject& agent, Blackboard& blackboard) override {
        if (condition->Check(agent, blackboard)) return ExecuteChild(agent, blackboard);
        if (child) child->Reset();
        return Failure;
    }
};

ENGINE_STOCK_SUBTYPE(While);

/// Runs its child again and again, at most one pass a tick.
class Repeat : public Decorator {
public:
    static void Describe(Type<Repeat>& type);

private:
    TaskStatus OnExecute(SceneObject& agent, Blackboard& blackboard) override {
        if (times.Value() == 0) return Success;
        const TaskStatus answer = ExecuteChild(agent, blackboard);
        if (answer == Running) return Running;
        if (answer == until) return Success;
        if (times.Value() < 0 || ++passes < times.Value()) return Running;
        return until ? Failure : answer;
    }
    void OnReset() override { passes = 0; }

    /// Negative for no limit.
    Parameter<int> times = -1;
    std::optional<TaskStatus> until;
    int passes = 0;
};

ENGINE_STOCK_NODE(Repeat, Decorator) { type.FIELD(times).FIELD(until); }

class Timeout : public Decorator {
public:
    static void Describe(Type<Timeout>& type);

private:
    TaskStatus OnExecute(SceneObject& agent, Blackboard& blackboard) override {
        elapsed = Status() == Running ? elapsed + Time::Delta() : 0;
        if (elapsed + TickTolerance < seconds.Value()) return ExecuteChild(agent, blackboard);
        if (child) child->Reset();
        return Failure;
    }

    Parameter<float> seconds = 1;
    double elapsed = 0;
};

ENGINE_STOCK_NODE(Timeout, Decorator) { type.FIELD(seconds); }

/// Fails until some time has passed since its child last ran. A child that fails as it starts has not run.
class Cooldown : public Decorator {
public:
    static void Describe(Type<Cooldown>& type);

    void OnGraphStarted() override { readyAt = 0; }

private:
    TaskStatus OnExecute(SceneObject& agent, Blackboard& blackboard) override {
        const bool starting = Status() != Running;
        if (starting && Time::PreciseNow() + TickTolerance < readyAt) return Failure;
        const TaskStatus answer = ExecuteChild(agent, blackboard);
        if (!starting || answer != Failure) readyAt = Time::PreciseNow() + seconds.Value();
        return answer;
    }

    Parameter<float> seconds = 1;
    double readyAt = 0;
};

ENGINE_STOCK_NODE(Cooldown, Decorator) { type.FIELD(seconds); }

/// Is skipped once its child has run to an end, until the graph starts again.
class Once : public Decorator {
public:
    void OnGraphStarted() override { spent = false; }

private:
    TaskStatus OnExecute(SceneObject& agent, Blackboard& blackboard) override {
        if (spent) return Optional;
        const TaskStatus answer = ExecuteChild(agent, blackboard);
        spent = answer != Running;
        return answer;
    }

    bool spent = false;
};

ENGINE_STOCK_SUBTYPE(Once);

class Invert : public Decorator {
    TaskStatus OnExecute(SceneObject& agent, Blackboard& blackboard) override {
        const TaskStatus answer = ExecuteChild(agent, blackboard);
        return answer == Success ? Failure : answer == Failure ? Success : answer;
    }
};

ENGINE_STOCK_SUBTYPE(Invert);

class Succeed : public Decorator {
    TaskStatus OnExecute(SceneObject& agent, Blackboard& blackboard) override {
        return ExecuteChild(agent, blackboard) == Running ? Running : Success;
    }
};

ENGINE_STOCK_SUBTYPE(Succeed);

}  // namespace engine::stock
