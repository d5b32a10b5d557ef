// The engine's own actions on time, variables and animators. Content names them; no code does.

#include "engine/animation/animator.hpp"
#include "engine/base/random.hpp"
#include "engine/graph/operand.hpp"

namespace engine::stock {

// Waits, writes variables and sets animator parameters. Variables and operands are resolved while
// content is read, so a wrong name or type fails there and not during play. `Wait` and `WaitUntil`
// poll in `OnUpdate`, whereas the tasks that write do their work in `OnStart` and end in the same
// tick. `Idle` overrides nothing and so has no end of its own.
class Wait : public ActionTask {
public:
    static void Describe(Type<Wait>& type);

private:
    void OnUpdate() override {
        if (HasRunFor(seconds.Value())) End();
    }
    std::string InfoText() override { return "Wait " + seconds.Text(); }
    const char* MainField() const override { return "seconds"; }

    Parameter<float> seconds = 1;
};

ENGINE_STOCK_NODE(Wait, ActionTask) { type.FIELD(seconds); }

class WaitUntil : public ActionTask {
public:
    // The whole node is the condition, so the base class's reading of fields is not used.
    void Read(const Node& node, GraphLoader& loader) override { condition = loader.ReadCondition(node); }

private:
    void OnUpdate() override {
        // The first update follows the start within one tick, so a condition that already holds
        // ends the task at once.
        if (condition->Check(OwnerObject(), GetBlackboard())) End();
    }
    std::string InfoText() override { return "WaitUntil " + condition->Info(); }

    ConditionPtr condition;
};

ENGINE_STOCK_SUBTYPE(WaitUntil);

/// Runs until it is interrupted.
class Idle : public ActionTask {};

ENGINE_STOCK_SUBTYPE(Idle);

/// Writes variables, in the order given.
class Set : public ActionTask {
public:
    void Read(const Node& node, GraphLoader& loader) override {
        for (const Node& entry : node.Entries()) {
            // The bool serves as an offset: "$Speed" is cut from 1 and "Speed" from 0, so both
            // name the same variable.
            Variable& target = loader.GetBlackboard().Require(entry.key.substr(entry.key.starts_with('$')), entry);
            assignments.emplace_back(&target, Operand(entry, target, loader));
        }
    }

private:
    void OnStart() override {
        // Values are taken one by one, so in "A: 1, B: $A" the variable B receives 1 and not what
        // A held before.
        for (const auto& [target, value] : assignments) target->Assign(*value);
        End();
    }

    std::vector<std::pair<Ref<Variable>, Operand>> assignments;
};

ENGINE_STOCK_SUBTYPE(Set);

class Add : public ActionTask {
public:
    void Read(const Node& node, GraphLoader& loader) override {
        node.AllowKeys({"to", "amount"});
        target = &loader.RequireVariable(node.At("to"));
        // `OnStart` relies on this check when it treats whatever is not an int as a float.
        if (!target->Fits<int>() && !target->Fits<float>()) node.Fail("expected an int or a float to add to");
        // Read against the target, so that both sides of the sum have the same type. The target
        // must therefore be resolved first.
        amount = Operand(node.At("amount"), *target, loader);
    }

private:
    void OnStart() override {
        if (target->Fits<int>()) {
            target->Set(target->Get<int>() + amount->Get<int>());
        } else {
            target->Set(target->Get<float>() + amount->Get<float>());
        }
        End();
    }

    Ref<Variable> target;
    Operand amount;
};

ENGINE_STOCK_SUBTYPE(Add);

/// Draws a number, both ends included.
template <class T>
class RandomNumber : public ActionTask {
public:
    static void Describe(Type<RandomNumber>& type) {
        type.template Extends<ActionTask>().FIELD(min).FIELD(max).FIELD(saveAs);
    }

private:
    void OnStart() override {
        // The integer range leaves out its upper end, hence the added 1: a `min` of 0 and a `max`
        // of 1 ask for the range 0 to 2 and give 0 or 1. `max` must stay below the largest int.
        // Floats get 0 added.
        saveAs.SetValue(Random::Range(min.Value(), max.Value() + T(std::is_integral_v<T> ? 1 : 0)));
        End();
    }

    Parameter<T> min = 0;
    Parameter<T> max = 1;
    BlackboardOnly<T> saveAs;
};

using RandomInt = RandomNumber<int>;
ENGINE_STOCK_SUBTYPE(RandomInt);

/// Sets a trigger, or with a value a parameter of whatever type the animator declares. Fails when it declares none.
class SetAnimatorParameter : public ActionOn<Animator> {
public:
    static void Describe(Type<SetAnimatorParameter>& type);

    void Read(const Node& node, GraphLoader& loader) override {
        // Fills `name` and `valueNode`. The value stays a raw node at first because its type
        // depends on what was written.
        ActionTask::Read(node, loader);
        // Leaves `value` empty, which `Number` turns into 1, enough to set a trigger.
        if (valueNode.IsNull()) return;
        if (NamesVariable(valueNode)) {
            value = Operand(valueNode, loader.RequireVariable(valueNode), loader);
        } else if (const char* typeName = LiteralTypeName(valueNode)) {
            // The nameless variable only lends the literal's type to the operand. What the
            // animator declares is looked up when the task starts.
            value = Operand(valueNode, *Variable::Create("", typeName), loader);
        }
        // An empty operand here means that the literal has no known type.
        if (!value || !(value->Fits<bool>() || value->Fits<int>() || value->Fits<float>())) {
            valueNode.Fail("expected a bool, an int or a float");
        }
    }

private:
    void OnStart() override {
        const AnimatorName key(name);
        for (const AnimatorParameter& parameter : agent->Parameters()) {
            if (parameter.nameHash != key.hash) continue;
            Write(key, parameter.type, Number());
            return End();
        }
        End(false);
    }

    // Brings each kind of value to a float, which `Write` converts to the declared type. True
    // becomes 1, and ints are exact up to 16,777,216, beyond which a float may round them.
    float Number() const {
        if (!value) return 1;
        if (value->Fits<bool>()) return value->Get<bool>();
        return value->Fits<int>() ? static_cast<float>(value->Get<int>()) : value->Get<float>();
    }

    // The parameter's type decides, not the value's: 2 written to a bool gives true, and false
    // written to a trigger becomes 0 and resets it.
    void Write(AnimatorName key, AnimatorParameterType parameterType, float number) {
        switch (parameterType) {
            case AnimatorParameterType::Float: return agent->SetFloat(key, number);
            case AnimatorParameterType::Int: return agent->SetInteger(key, Math::ToInt(number));
            case AnimatorParameterType::Bool: return agent->SetBool(key, number != 0);
            case AnimatorParameterType::Trigger: return number != 0 ? agent->SetTrigger(key) : agent->ResetTrigger(key);
        }
    }

    std::string name;
    Node valueNode;
    Operand value;
};

ENGINE_STOCK_NODE(SetAnimatorParameter, ActionTask) {
    type.FIELD(name).Field("value", &SetAnimatorParameter::valueNode);
}

}  // namespace engine::stock
