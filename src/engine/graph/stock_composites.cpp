// The engine's own composites. Content names them; no code does.

#include "engine/graph/graph_loader.hpp"

namespace engine::stock {

using enum TaskStatus;

/// Runs its children in turn until one answers `Decisive`. A dynamic one begins at the first child at every tick.
template <TaskStatus Decisive, bool Dynamic>
class InTurn : public Composite {
protected:
    virtual TreeNode& ChildAt(int turn) { return *children[turn]; }

    TaskStatus OnExecute(SceneObject& agent, Blackboard& blackboard) override {
        for (int turn = Dynamic ? 0 : resumeAt; turn < ChildCount(); ++turn) {
            TaskStatus answer = ChildAt(turn).Execute(agent, blackboard);
            if (answer == Error) answer = Failure;
            if (answer != Decisive && answer != Running) continue;

            if (turn < resumeAt) ChildAt(resumeAt).Reset();
            resumeAt = turn;
            return answer;
        }
        return Decisive == Failure ? Success : Failure;
    }
    void OnReset() override { resumeAt = 0; }

private:
    int resumeAt = 0;
};

using Sequence = InTurn<Failure, false>;
using Selector = InTurn<Success, false>;
using DynamicSequence = InTurn<Failure, true>;
using DynamicSelector = InTurn<Success, true>;
ENGINE_STOCK_SUBTYPE(Sequence);
ENGINE_STOCK_SUBTYPE(Selector);
ENGINE_STOCK_SUBTYPE(DynamicSequence);
ENGINE_STOCK_SUBTYPE(DynamicSelector);

/// Runs all its children at every tick, each to its end once. What ends it interrupts the rest.
class Parallel : public Composite {
public:
    static void Describe(Type<Parallel>& type);
    enum class Until { FirstFailure, FirstSuccess, FirstEnd };

private:
    TaskStatus OnExecute(SceneObject& agent, Blackboard& blackboard) override {
        bool anyRunning = false;
        for (const NodePtr& child : children) {
            if (Status() == Running && child->Status() != Running) continue;
            const TaskStatus answer = child->Execute(agent, blackboard);
            anyRunning |= answer == Running;
            const bool decides = (answer == Failure && until != Until::FirstSuccess) ||
                                 (answer == Success && until != Until::FirstFailure);
            if (!decides) continue;
            for (const NodePtr& other : children) other->Reset();
            return answer;
        }
        return anyRunning ? Running : until == Until::FirstSuccess ? Failure : Success;
    }

    Until until = Until::FirstFailure;
};

ENGINE_ENUM(Parallel::Until, FirstFailure, FirstSuccess, FirstEnd);
ENGINE_STOCK_NODE(Parallel, Composite) { type.FIELD(until); }

}  // namespace engine::stock
