#pragma once

#include "engine/graph/blackboard.hpp"

namespace engine {

/// The part of `Parameter` that does not depend on its type.
class ParameterBase {
public:
    /// None or bound: it has no value of its own.
    bool InBlackboardMode() const { return blackboardMode; }
    /// In blackboard mode with no variable chosen.
    bool IsNone() const { return blackboardMode && name.empty(); }
    /// Names a variable.
    bool IsBound() const { return !name.empty(); }
    /// The variable it names exists.
    bool IsLinked() const { return variable != nullptr; }

    const std::string& Name() const { return name; }

    /// Forgets the variable; if it was bound it is none from then on.
    void ClearName();

protected:
    /// Takes "$Name" and "$". False for any other node, which is a value.
    bool ReadBinding(const Node& node, LoadContext& context, const VariableType& type);
    void Link(Blackboard* blackboard, const VariableType& type);

    Ref<Variable> variable;
    std::string name;
    bool blackboardMode = false;
};

/// A field of a task that holds a value of its own or stands for a variable. Reads and writes go straight through.
template <class T>
class Parameter : public ParameterBase {
public:
    Parameter() = default;
    Parameter(T value) : value(std::move(value)) {}

    static Parameter None() {
        Parameter parameter;
        parameter.blackboardMode = true;
        return parameter;
    }

    /// `T`'s default while it is none, or bound but not linked. The reference is good until the next read or write.
    const T& Value() const {
        if (!blackboardMode) return value;
        if constexpr (std::is_same_v<T, typename detail::Storage<T>::Type> && !std::is_arithmetic_v<T>) {
            if (const T* stored = variable ? variable->Peek<T>() : nullptr) return *stored;
        }
        value = variable ? variable->Get<T>() : T{};
        return value;
    }
    /// Does nothing while it is none, or bound but not linked.
    void SetValue(const T& newValue) {
        if (variable) {
            variable->Set(newValue);
        } else if (!blackboardMode) {
            value = newValue;
        }
    }
    /// Only a reference can be.
    bool IsNull() const {
        if constexpr (detail::IsReference<T>) return Value() == nullptr;
        return false;
    }

    /// Stands for the variable of that name from now on.
    void Bind(Blackboard* blackboard, std::string variableName) {
        blackboardMode = true;
        name = std::move(variableName);
        SetBlackboard(blackboard);
    }
    /// Looks its variable up on another blackboard.
    void SetBlackboard(Blackboard* blackboard) { Link(blackboard, VariableType::Of<T>()); }

    /// Its variable's name, or its value.
    std::string Text() const { return IsNone() ? "|NONE|" : IsBound() ? name : ValueText(value); }

    void Read(const Node& node, LoadContext& context) {
        if (ReadBinding(node, context, VariableType::Of<T>())) return;
        if constexpr (Codable<T>) {
            ReadValue(value, node, context);
        } else {
            node.Fail("expected a $variable");
        }
    }

private:
    /// In blackboard mode, the last value read.
    mutable T value{};
};

/// A parameter that content can only bind, as an output is. It starts as none.
template <class T>
class BlackboardOnly : public Parameter<T> {
public:
    BlackboardOnly() : Parameter<T>(Parameter<T>::None()) {}

    void Read(const Node& node, LoadContext& context) {
        if (!this->ReadBinding(node, context, VariableType::Of<T>())) node.Fail("expected a $variable");
    }
};

/// Passes values between variables and code that has only a `ValueType`: fields and operations found by name.
struct ValueAdapter {
    /// There is one for every type that is registered here or that some task has a parameter of; else null.
    static const ValueAdapter* Find(const ValueType& valueType);

    template <class T>
    static bool Register() {
        return Add(typeid(T), {&VariableType::Of<T>, &Variable::Create<T>,
                               [](const Variable& from, void* to) { *static_cast<T*>(to) = from.Get<T>(); },
                               [](const void* from, Variable& to) { to.Set(*static_cast<const T*>(from)); }});
    }
    static bool Add(const std::type_info& id, ValueAdapter adapter);

    VariableType (*type)();
    detail::VariableFactory create;
    void (*load)(const Variable& from, void* to);
    void (*store)(const void* from, Variable& to);
};

namespace detail {
template <class Holder, class T>
struct ParameterCodec {
    static inline const bool adapted = ValueAdapter::Register<T>();

    static void Read(Holder& parameter, const Node& node, LoadContext& context) {
        static_cast<void>(adapted);  // Naming it is what registers the adapter.
        parameter.Read(node, context);
    }
    static Node Write(const Holder& parameter) {
        return parameter.InBlackboardMode() ? Node::Plain("$" + parameter.Name()) : Node::Plain(parameter.Text());
    }
};
}  // namespace detail

template <class T>
struct Codec<Parameter<T>> : detail::ParameterCodec<Parameter<T>, T> {};
template <class T>
struct Codec<BlackboardOnly<T>> : detail::ParameterCodec<BlackboardOnly<T>, T> {};

}  // namespace engine
