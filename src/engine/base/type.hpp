#pragma once

#include <tuple>

#include "engine/base/codec.hpp"
#include "engine/base/type_info.hpp"

namespace engine {

namespace detail {
template <class V>
const ValueType* ValueTypeOrNull() {
    if constexpr (Codable<V>) {
        return &ValueTypeOf<V>();
    } else {
        return nullptr;
    }
}
}  // namespace detail

/// Writes the description of `T`. A class declares `static void Describe(Type<T>& type);` and its source file
/// defines it with `ENGINE_TYPE`. A class template defines `Describe` in place, and needs no registration unless
/// content names it.
template <class T>
class Type {
public:
    using Self = T;

    explicit Type(TypeInfo& info) : info(info) {}

    /// Inherits the description of `Base`, or of the nearest class above it that has one.
    template <class Base>
    Type& Extends() {
        if constexpr (HasDescription<Base>) {
            info.base = &DescriptionOf<DescribedAs<Base>>();
            info.toBase = [](void* self) -> void* { return static_cast<DescribedAs<Base>*>(static_cast<T*>(self)); };
        }
        return *this;
    }

    /// `FIELD(speed)` is short for `Field("speed", &T::speed)`.
    template <class V, class Owner>
    Type& Field(const char* name, V Owner::*member) {
        engine::Field& field = AddField(name, ValueTypeOf<V>());
        field.getter = detail::MemberBytes(member);
        field.access = [](const engine::Field& self, void* owner, bool, FunctionRef<void(void*)> visit) {
            visit(&(static_cast<T*>(owner)->*self.getter.As<V Owner::*>()));
        };
        return *this;
    }

    /// A field that goes through a getter and a setter, also when it is loaded or copied.
    template <class Getter, class Setter>
    Type& Property(const char* name, Getter getter, Setter setter) {
        using V = std::remove_cvref_t<std::invoke_result_t<Getter, T&>>;
        engine::Field& field = AddField(name, ValueTypeOf<V>());
        field.getter = detail::MemberBytes(getter);
        field.setter = detail::MemberBytes(setter);
        field.access = [](const engine::Field& self, void* owner, bool write, FunctionRef<void(void*)> visit) {
            V value = (static_cast<T*>(owner)->*self.getter.As<Getter>())();
            visit(&value);
            if (write) (static_cast<T*>(owner)->*self.setter.As<Setter>())(std::move(value));
        };
        return *this;
    }

    /// A data member or getter that graphs and scripts may look at by name. It is not loaded, copied or stored.
    template <class Member>
    Type& Readable(const char* name, Member member) {
        using V = std::remove_cvref_t<std::invoke_result_t<Member, T&>>;
        engine::Field& field = AddField(name, ValueTypeOf<V>());
        field.stored = false;
        field.getter = detail::MemberBytes(member);
        field.access = [](const engine::Field& self, void* owner, bool, FunctionRef<void(void*)> visit) {
            V value = std::invoke(self.getter.As<Member>(), *static_cast<T*>(owner));
            visit(&value);
        };
        return *this;
    }

    /// Called after the last field is written by name while the game runs, as an animation does.
    template <class Method>
    Type& OnChange(Method method) {
        info.fields.back().onChange = Bind(method);
        return *this;
    }

    /// The last field can be used only from `min` to `max`. Content outside them fails, and stored data is put right
    /// (see `LoadContext::repairs`).
    template <class V>
    Type& Within(V min, V max) {
        return Accepts<V>([min, max](const V& value) { return min <= value && value <= max; },
                          WriteValue(min).Text() + " to " + WriteValue(max).Text());
    }

    /// The last field can be used only with the values that `test` accepts; `accepted` says which.
    template <class V, class Test>
    Type& Accepts(Test test, std::string accepted) {
        engine::Field& field = info.fields.back();
        if (!field.type->Is<V>()) throw InvalidOperationError("'" + field.name + "' is not a " + SourceName(typeid(V)));
        field.accepts = [test](const void* value) { return static_cast<bool>(test(*static_cast<const V*>(value))); };
        field.accepted = std::move(accepted);
        return *this;
    }

    /// A stored record is dropped when the last field cannot be used, rather than given the field's default: the
    /// field says which record it is, as a tag or an id does.
    Type& Required() {
        info.fields.back().required = true;
        return *this;
    }

    /// Called with the `Repairs` after a record is read from stored data, for what its fields must agree on.
    template <class Method>
    Type& Mend(Method method) {
        info.mend = [method](void* self, Repairs& repairs) { (static_cast<T*>(self)->*method)(repairs); };
        return *this;
    }

    /// `OPERATION(Open)` is short for `Operation("Open", &T::Open)`.
    template <class Owner, class Result, class... Parameters>
    Type& Operation(const char* name, Result (Owner::*method)(Parameters...)) {
        return AddOperation<Result, Parameters...>(name, method);
    }
    template <class Owner, class Result, class... Parameters>
    Type& Operation(const char* name, Result (Owner::*method)(Parameters...) const) {
        return AddOperation<Result, Parameters...>(name, method);
    }

    /// Attaches any record to the last field, or to the class when no field has been described yet.
    Type& Annotate(std::any annotation) {
        (info.fields.empty() ? info.annotations : info.fields.back().annotations).push_back(std::move(annotation));
        return *this;
    }

    /// Content may also call the class by this name.
    Type& FormerName(const char* name) {
        const std::string current = info.name;
        info.Register(name);
        info.name = current;
        return *this;
    }

    /// Called before the fields are stored or copied from.
    template <class Method>
    Type& BeforeStore(Method method) {
        info.beforeStore = Bind(method);
        return *this;
    }
    /// Called after the fields are loaded or copied to.
    template <class Method>
    Type& AfterLoad(Method method) {
        info.afterLoad = Bind(method);
        return *this;
    }

private:
    engine::Field& AddField(const char* name, const ValueType& valueType) {
        engine::Field& field = info.fields.emplace_back();
        field.name = name;
        field.type = &valueType;
        return field;
    }

    template <class Method>
    static std::function<void(void*)> Bind(Method method) {
        return [method](void* self) { (static_cast<T*>(self)->*method)(); };
    }

    template <class Result, class... Parameters, class Method>
    Type& AddOperation(const char* name, Method method) {
        using Returned = std::remove_cvref_t<Result>;
        engine::Operation& operation = info.operations.emplace_back();
        operation.name = name;
        operation.parameters = {
            {&typeid(std::remove_cvref_t<Parameters>*), detail::ValueTypeOrNull<std::remove_cvref_t<Parameters>>()}...};
        operation.result = detail::ValueTypeOrNull<Returned>();
        operation.method = detail::MemberBytes(method);
        operation.call = [](const engine::Operation& self, void* owner, void* const* arguments, void* result) {
            const auto call = [&]<std::size_t... I>(std::index_sequence<I...>)->decltype(auto) {
                return (static_cast<T*>(owner)->*self.method.As<Method>())(
                    *static_cast<std::remove_cvref_t<Parameters>*>(arguments[I])...);
            };
            if constexpr (Codable<Returned>) {
                if (result) {
                    *static_cast<Returned*>(result) = call(std::index_sequence_for<Parameters...>{});
                    return;
                }
            }
            call(std::index_sequence_for<Parameters...>{});
        };
        return *this;
    }

    TypeInfo& info;
};

template <class T>
const TypeInfo& DescriptionOf() {
    static TypeInfo& info = TypeInfo::For(typeid(T));
    if (!info.described) {
        info.described = true;
        Type<T> type(info);
        T::Describe(type);
    }
    return info;
}

/// Lets content make a `T` by `name`. `ENGINE_TYPE` does this; an instance of a class template is registered with
/// `ENGINE_REGISTRATION = RegisterType<SetValue<int>, Task>("SetInteger");`. `T` needs no description of its own.
template <class T, class Base = void>
bool RegisterType(std::string_view name) {
    TypeInfo& info = TypeInfo::For(typeid(T));
    info.Register(name);
    if constexpr (std::is_default_constructible_v<T>) info.create = []() -> void* { return new T(); };
    if constexpr (requires { T::template OverriddenHooks<T>(); }) info.hooks = T::template OverriddenHooks<T>();
    if constexpr (!std::is_void_v<Base>) Type<T>(info).template Extends<Base>();
    if constexpr (requires(Type<T> & type) { T::Describe(type); }) {
        DescriptionOf<T>();
    } else {
        Type<T>(info).template Extends<T>();
        info.described = true;
    }
    return true;
}

}  // namespace engine

/// Registers a class and opens the body of its `Describe`. The base is left out for a plain record.
#define ENGINE_TYPE(T, ...)                                                        \
    ENGINE_REGISTRATION = ::engine::RegisterType<T __VA_OPT__(, __VA_ARGS__)>(#T); \
    void T::Describe([[maybe_unused]] ::engine::Type<T>& type)

/// Registers a class that adds no field or operation to its base's, and so declares no `Describe`.
#define ENGINE_SUBTYPE(T) ENGINE_REGISTRATION = ::engine::RegisterType<T>(#T)

#define FIELD(name) Field(#name, &std::remove_reference_t<decltype(type)>::Self::name)
#define READABLE(name) Readable(#name, &std::remove_reference_t<decltype(type)>::Self::name)
#define OPERATION(name) Operation(#name, &std::remove_reference_t<decltype(type)>::Self::name)
