#pragma once

#include <stdexcept>
#include <string>

namespace engine {

/// The base of every error that the engine or the game raises.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ArgumentError : public Error {
public:
    explicit ArgumentError(const std::string& parameter, const std::string& message = "Invalid argument")
        : Error(message + " (parameter '" + parameter + "')"), parameter(parameter) {}

    std::string parameter;
};

class ArgumentNullError : public ArgumentError {
public:
    explicit ArgumentNullError(const std::string& parameter) : ArgumentError(parameter, "Value cannot be null") {}
};

/// An index or a value outside what is allowed.
class RangeError : public Error {
public:
    using Error::Error;
};

class KeyNotFoundError : public Error {
public:
    using Error::Error;
};

class CastError : public Error {
public:
    using Error::Error;
};

/// An empty `Ref` or `Asset` was used.
class EmptyReferenceError : public Error {
public:
    using Error::Error;
};

class InvalidOperationError : public Error {
public:
    using Error::Error;
};

/// A fault in an authored file. Its text begins with the file and the line.
class ContentError : public Error {
public:
    using Error::Error;
};

}  // namespace engine
