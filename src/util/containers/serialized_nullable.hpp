/*
 * Gives optional values a form made of plain fields or a single enumerator, and converts to and
 * from `std::optional`. `SerializedNullable` keeps a value beside a flag, whereas the bool variant
 * folds presence and truth into three states.
 */
#pragma once

#include "util/prelude.hpp"

namespace kelbot {

/// An optional value that content writes as `{Value: 3, HasValue: true}`.
template <class T>
struct SerializedNullable {
    static void Describe(Type<SerializedNullable>& type) { type.FIELD(Value).FIELD(HasValue); }

    SerializedNullable() = default;
    SerializedNullable(std::nullopt_t) {}
    SerializedNullable(T value) : Value(value), HasValue(true) {}
    // An empty optional leaves `T()` in `Value`, so `T` must be default constructible.
    SerializedNullable(std::optional<T> value) : Value(value.value_or(T())), HasValue(value.has_value()) {}

    // `Value` counts only while `HasValue` is true: `{Value: 3, HasValue: false}` converts to an
    // empty optional.
    operator std::optional<T>() const { return HasValue ? std::optional(Value) : std::nullopt; }

    T Value{};
    bool HasValue = false;
};

using SerializedNullableFloat = SerializedNullable<float>;
using SerializedNullableInt = SerializedNullable<int>;
using SerializedNullableVector2 = SerializedNullable<Vector2>;

enum class SerializedNullableBool { Null, False, True };

namespace SerializedNullableBoolUtil {

constexpr SerializedNullableBool Serialize(std::optional<bool> value) {
    // Tests presence, not truth: an optional that holds false passes on and becomes `False`.
    if (!value) return SerializedNullableBool::Null;
    return *value ? SerializedNullableBool::True : SerializedNullableBool::False;
}
std::optional<bool> Deserialize(SerializedNullableBool enumValue);

/// `Null` is neither true nor false.
constexpr bool Is(SerializedNullableBool enumValue, bool flag) { return enumValue == Serialize(flag); }
constexpr bool IsNull(SerializedNullableBool enumValue) { return enumValue == SerializedNullableBool::Null; }

}  // namespace SerializedNullableBoolUtil
}  // namespace kelbot
