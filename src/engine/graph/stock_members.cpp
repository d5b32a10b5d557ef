// The engine's own tasks that reach a component's fields and operations by name. Content names them; no code does.

#include "engine/graph/operand.hpp"

namespace engine::stock {
namespace {

// Binds tasks to component members written as "Type.member". While content is read, names and
// types are checked against the class alone, and each run looks the member up again on the agent's
// component. A `ValueAdapter` carries values between a member's raw storage and a variable, and
// this function fails the reading when there is no value type or no adapter for it. `FindAgent`
// must succeed before `TheField` or `TheOperation` is used, which `Task::Prepare` sees to before a
// task starts or checks.
const ValueAdapter& RequireAdapter(const ValueType* valueType, const Node& where) {
    const ValueAdapter* adapter = valueType ? ValueAdapter::Find(*valueType) : nullptr;
    if (!adapter) where.Fail("'" + where.ToText() + "' needs or gives a value that no variable can hold");
    return *adapter;
}

}  // namespace

/// A task on one member, written "Type.member". Its agent is the component of that type.
template <class Base>
class OnMember : public Base {
protected:
    /// Gives the class with no instance, to check the member against.
    Reflected ReadMember(const Node& node) {
        // Exactly one dot is accepted: "Door.open" gives two names, while "Door" and
        // "Door.lock.open" fail.
        const std::vector<std::string> names = Split(node.Text(), '.');
        if (names.size() != 2) node.Fail("expected 'Type.member'");
        componentType = TypeInfo::Find(names[0]);
        if (!componentType) node.FailUnknown("type", names[0], Variable::TypeNames());
        memberName = names[1];
        return {componentType, nullptr};
    }

    // Runs again at every tick or check through `Prepare`, so a component replaced since is picked
    // up. False makes an action fail and a condition answer false. `ReadMember` must have set
    // `componentType` before.
    bool FindAgent(SceneObject* object) override {
        component = object ? object->GetComponent(*componentType) : nullptr;
        return component != nullptr;
    }
    // Built from the names alone, so it works without a component.
    std::string InfoText() override { return componentType->name + "." + memberName; }

    // Needs `component`. Reading has already checked that the class has a member of this name.
    BoundField TheField() const { return Reflected::Of(*component).FindField(memberName); }
    BoundOperation TheOperation() const { return Reflected::Of(*component).FindOperation(memberName); }

    std::string memberName;

private:
    const TypeInfo* componentType = nullptr;
    Ref<Component> component;
};

template <class Base>
class OnField : public OnMember<Base> {
public:
    static void Describe(Type<OnField>& type) { type.template Extends<Base>().FIELD(field); }

protected:
    // Checks that the class has the field and returns its description, which holds no value since
    // there is no instance yet.
    const Field& ReadField(const Node& node, GraphLoader& loader) {
        // Has to come first, because the base fills `field` from the node.
        Base::Read(node, loader);
        if (field.IsNull()) node.Fail("expected a field");
        const Reflected type = this->ReadMember(field);
        return *type.RequireField(this->memberName, field).field;
    }
    const char* MainField() const override { return "field"; }

    Node field;
};

class CheckField : public OnField<ConditionTask> {
public:
    void Read(const Node& node, GraphLoader& loader) override {
        // Checked once here so that `OnCheck` can ask for a bool outright.
        if (!ReadField(node, loader).type->Is<bool>()) node.Fail("expected a bool field");
    }

private:
    bool OnCheck() override { return TheField().Get<bool>(); }
};

ENGINE_STOCK_SUBTYPE(CheckField);

class GetField : public OnField<ActionTask> {
public:
    static void Describe(Type<GetField>& type);

    void Read(const Node& node, GraphLoader& loader) override {
        // The adapter comes before the variable, since it decides what type the variable must
        // have.
        adapter = &RequireAdapter(ReadField(node, loader).type, field);
        target = &loader.RequireVariable(node.At("saveAs"), adapter->type());
    }

private:
    void OnStart() override {
        const BoundField source = TheField();
        // Passing the field's own type id gives a pointer to just the kind of value the adapter
        // was chosen for.
        source.Look(source.field->type->id, [&](void* value) { adapter->store(value, *target); });
        End();
    }

    Node saveAs;
    const ValueAdapter* adapter = nullptr;
    Ref<Variable> target;
};

ENGINE_STOCK_NODE(GetField, OnField<ActionTask>) { type.FIELD(saveAs); }

class SetField : public OnField<ActionTask> {
public:
    static void Describe(Type<SetField>& type);

    void Read(const Node& node, GraphLoader& loader) override {
        const Field& target = ReadField(node, loader);
        // A field that is not stored has no place to write to, so it is refused here and not at
        // the first run.
        if (!target.stored) field.Fail("'" + field.Text() + "' can only be read");
        adapter = &RequireAdapter(target.type, field);
        // The nameless variable only tells the operand which type to read. The value itself may be
        // a constant or another variable.
        source = Operand(node.At("value"), *adapter->create(""), loader);
    }

private:
    void OnStart() override {
        const BoundField target = TheField();
        // The reverse of `GetField`: `load` copies from the operand's variable into the field's
        // storage.
        target.Change(target.field->type->id, [&](void* held) { adapter->load(*source, held); });
        End();
    }

    Node value;
    const ValueAdapter* adapter = nullptr;
    Operand source;
};

ENGINE_STOCK_NODE(SetField, OnField<ActionTask>) { type.FIELD(value); }

class Call : public OnMember<ActionTask> {
public:
    static void Describe(Type<Call>& type);

    void Read(const Node& node, GraphLoader& loader) override {
        ActionTask::Read(node, loader);
        if (operation.IsNull()) node.Fail("expected an operation");
        const Reflected type = ReadMember(operation);
        const Operation& called = *type.RequireOperation(memberName, operation).operation;
        // Counts must match exactly, as no defaults are filled in. The loop below relies on it to
        // index both lists together.
        if (arguments.Items().size() != called.parameters.size()) {
            operation.Fail(Format("'{0}' takes {1} arguments", operation.Text(), called.parameters.size()));
        }
        for (std::size_t i = 0; i < called.parameters.size(); ++i) {
            ReadArgument(arguments.Items()[i], called.parameters[i].type, loader);
        }
        // Without `saveAs`, `returned` stays null and the operation's result is not kept.
        if (saveAs.IsNull()) return;
        // Also refuses `saveAs` for an operation with no result type.
        resultAdapter = &RequireAdapter(called.result, operation);
        resultTarget = &loader.RequireVariable(saveAs, resultAdapter->type());
        // Made once and reused, so each call overwrites the last result.
        returned = called.result->create();
    }

private:
    struct Argument {
        // Storage for one argument, kept for the life of the task. The shared pointer remembers
        // how to destroy the value although its type is erased.
        std::shared_ptr<void> value;
        /// Both null for a constant.
        const ValueAdapter* adapter = nullptr;
        Ref<Variable> source;
    };

    void ReadArgument(const Node& node, const ValueType* valueType, GraphLoader& loader) {
        if (!valueType) node.Fail("content cannot give this argument");
        Argument& argument = given.emplace_back(Argument{valueType->create()});
        // Points at the value and not at the `Argument`, so it stays valid when `given` grows and
        // moves its elements.
        pointers.push_back(argument.value.get());
        // A constant is written into its storage here, once, and keeps no adapter.
        if (!NamesVariable(node)) return valueType->read(argument.value.get(), node, loader);
        argument.adapter = &RequireAdapter(valueType, node);
        argument.source = &loader.RequireVariable(node, argument.adapter->type());
    }

    void OnStart() override {
        for (const Argument& argument : given) {
            // Only variables are copied afresh before each call. With the arguments 3 and $Speed,
            // the 3 stays from reading and the second follows the variable.
            if (argument.adapter) argument.adapter->load(*argument.source, argument.value.get());
        }
        TheOperation().Call(pointers.data(), returned.get());
        if (resultTarget) resultAdapter->store(returned.get(), *resultTarget);
        End();
    }
    const char* MainField() const override { return "operation"; }

    Node operation, arguments, saveAs;
    std::vector<Argument> given;
    // The values of `given` in the same order, as the array that the operation takes.
    std::vector<void*> pointers;
    std::shared_ptr<void> returned;
    const ValueAdapter* resultAdapter = nullptr;
    Ref<Variable> resultTarget;
};

ENGINE_STOCK_NODE(Call, ActionTask) { type.FIELD(operation).FIELD(arguments).FIELD(saveAs); }

}  // namespace engine::stock
