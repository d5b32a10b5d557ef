#pragma once

#include <memory>
#include <string>

#include "engine/base/codec.hpp"
#include "engine/base/text.hpp"

namespace engine {

namespace detail {
/// What a variable stores for a `T`. Content declares enumerations and references by name, with no C++ type at
/// hand, so all of a kind are stored alike.
template <class T>
struct Storage {
    using Type = T;
};
template <Enumeration T>
struct Storage<T> {
    using Type = int;
};
template <class T>
struct Storage<Ref<T>> {
    using Type = Ref<Object>;
    using Target = T;
};

template <class T>
concept IsReference = requires {
    typename Storage<T>::Target;
};
template <class T>
concept IsVector = std::is_same_v<T, Vector2> || std::is_same_v<T, Vector3>;

std::string ReferenceText(const Object* target);
}  // namespace detail

/// How graphs show a value.
template <class T>
std::string ValueText(const T& value) {
    if constexpr (detail::IsReference<T>) {
        return detail::ReferenceText(value.template As<const Object>());
    } else if constexpr (std::is_constructible_v<FormatArgument, T>) {
        return ToText(value);
    } else if constexpr (Codable<T>) {
        return WriteValue(value).ToText();
    } else {
        return TypeOf<T>().name;
    }
}

/// The type of a variable's value.
struct VariableType {
    template <class T>
    static VariableType Of() {
        VariableType type{&TypeOf<typename detail::Storage<T>::Type>()};
        if constexpr (Enumeration<T>) type.enumeration = &EnumOf<T>();
        if constexpr (detail::IsReference<T>) type.target = &TypeOf<typename detail::Storage<T>::Target>();
        return type;
    }

    /// Whether values pass between the two: the same type, two vectors, or references that can name one object.
    bool Fits(const VariableType& other) const;
    std::string Name() const;
    bool operator==(const VariableType&) const = default;

    const TypeInfo* storage = nullptr;
    const EnumInfo* enumeration = nullptr;
    /// What a reference points to.
    const TypeInfo* target = nullptr;
};

/// A named value on a blackboard. It stays where it is for the blackboard's life.
class Variable : public Object {
public:
    template <class T>
    static std::unique_ptr<Variable> Create(std::string name);
    /// Of the type that `typeName` names in content; null when it names none.
    static std::unique_ptr<Variable> Create(std::string name, std::string_view typeName);
    static std::vector<std::string> TypeNames();

    const std::string& Name() const { return name; }
    const VariableType& GetType() const { return type; }
    template <class T>
    bool Fits() const {
        return type.Fits(VariableType::Of<T>());
    }

    /// These throw a `CastError` unless it fits `T`. A reference to an object of another class reads as empty.
    template <class T>
    T Get() const;
    template <class T>
    void Set(const T& value);
    /// The value in place, or null when it is not stored as a `T`.
    template <class T>
    const T* Peek() const;

    /// A variable of the same type with the default value.
    virtual std::unique_ptr<Variable> CreateAlike() const = 0;
    virtual void Read(const Node& node, LoadContext& context) = 0;
    /// `other` must fit this.
    virtual void Assign(const Variable& other) = 0;
    virtual bool Equals(const Variable& other) const = 0;
    virtual std::string Text() const = 0;

    /// Raised after every assignment, also of an equal value.
    Event<> onAssigned;

protected:
    Variable(std::string name, VariableType type) : name(std::move(name)), type(type) {}

private:
    void Require(const VariableType& wanted) const;

    std::string name;
    VariableType type;
};

namespace detail {
Ref<Object> ReadReference(const TypeInfo& target, const Node& node, LoadContext& context);

template <class S>
class StoredVariable final : public Variable {
public:
    StoredVariable(std::string name, VariableType type) : Variable(std::move(name), type) {}

    std::unique_ptr<Variable> CreateAlike() const override { return std::make_unique<StoredVariable>("", GetType()); }

    void Read(const Node& node, LoadContext& context) override {
        if constexpr (std::is_same_v<S, int>) {
            value = GetType().enumeration ? GetType().enumeration->Read(node) : node.AsInt();
        } else if constexpr (IsReference<S>) {
            value = ReadReference(*GetType().target, node, context);
        } else if constexpr (Codable<S>) {
            ReadValue(value, node, context);
        } else {
            node.Fail("a " + GetType().Name() + " cannot be written out");
        }
    }

    void Assign(const Variable& other) override {
        if constexpr (IsVector<S>) {
            value = other.Get<S>();
        } else {
            value = *other.Peek<S>();
        }
        onAssigned();
    }

    bool Equals(const Variable& other) const override {
        if constexpr (IsVector<S>) {
            return value == other.Get<S>();
        } else if constexpr (std::equality_comparable<S>) {
            return value == *other.Peek<S>();
        } else {
            return this == &other;
        }
    }

    std::string Text() const override {
        if constexpr (std::is_same_v<S, int>) {
            if (GetType().enumeration) return GetType().enumeration->NameOf(value);
        }
        return ValueText(value);
    }

    S value{};
};

using VariableFactory = std::unique_ptr<Variable> (*)(std::string name);
bool RegisterVariableFactory(const char* typeName, const TypeInfo& storage, VariableFactory factory);
}  // namespace detail

/// Lets graphs declare variables of one more plain type. Enumerations and registered classes need none of this.
template <class T>
bool RegisterVariableType(const char* typeName) {
    return detail::RegisterVariableFactory(typeName, TypeOf<T>(), &Variable::Create<T>);
}

template <class T>
std::unique_ptr<Variable> Variable::Create(std::string name) {
    using Stored = detail::StoredVariable<typename detail::Storage<T>::Type>;
    return std::make_unique<Stored>(std::move(name), VariableType::Of<T>());
}

template <class T>
const T* Variable::Peek() const {
    return type.storage == &TypeOf<T>() ? &static_cast<const detail::StoredVariable<T>*>(this)->value : nullptr;
}

template <class T>
T Variable::Get() const {
    Require(VariableType::Of<T>());
    if constexpr (detail::IsReference<T>) {
        return Peek<Ref<Object>>()->template As<typename detail::Storage<T>::Target>();
    } else if constexpr (detail::IsVector<T>) {
        return Peek<Vector2>() ? T(*Peek<Vector2>()) : T(*Peek<Vector3>());
    } else {
        return static_cast<T>(*Peek<typename detail::Storage<T>::Type>());
    }
}

template <class T>
void Variable::Set(const T& value) {
    Require(VariableType::Of<T>());
    const auto store = [this]<class S>(const S& stored) {
        static_cast<detail::StoredVariable<S>*>(this)->value = stored;
    };
    if constexpr (detail::IsReference<T>) {
        store(Ref<Object>(value.template As<Object>()));
    } else if constexpr (detail::IsVector<T>) {
        Peek<Vector2>() ? store(Vector2(value)) : store(Vector3(value));
    } else if constexpr (Enumeration<T>) {
        store(static_cast<int>(value));
    } else {
        store(value);
    }
    onAssigned();
}

/// A checked, typed handle to a variable, to keep in place of looking it up by name. It may be empty.
template <class T>
class VariableRef {
public:
    VariableRef(Variable* variable = nullptr) : variable(variable) {}

    explicit operator bool() const { return variable != nullptr; }
    T Value() const { return variable->template Get<T>(); }
    void SetValue(const T& value) const { variable->Set(value); }

private:
    Ref<Variable> variable;
};

}  // namespace engine
