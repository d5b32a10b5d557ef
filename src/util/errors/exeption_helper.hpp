#pragma once

#include <string>
#include <typeinfo>

#include "engine/base/enum_info.hpp"
#include "engine/base/errors.hpp"

namespace kelbot {

/// A switch met a value of an enumeration that it does not handle.
class InvalidSwitchException : public engine::Error {
public:
    InvalidSwitchException() : Error("") {}
    InvalidSwitchException(const std::string& paramName, const std::type_info& paramType, const std::string& value);
};

/// Raises the common errors out of line, which keeps the inline code that needs them small.
namespace ExeptionHelper {

[[noreturn]] void ArgumentNull(const std::string& paramName);
[[noreturn]] void ArgumentOutOfRange(const std::string& paramName);
[[noreturn]] void NullReference(const std::string& message);
[[noreturn]] void KeyNotFound();
[[noreturn]] void DuplicateKey();

template <engine::Enumeration T>
[[noreturn]] void InvalidSwitch(const std::string& paramName, T value) {
    throw InvalidSwitchException(paramName, typeid(T), engine::EnumName(value));
}

}  // namespace ExeptionHelper
}  // namespace kelbot
