/*
 * Builds the messages and throws the errors behind the helpers, so that a caller needs only one
 * call where it fails.
 */
#include "util/errors/exeption_helper.hpp"

#include "util/prelude.hpp"

namespace kelbot {

// With `state`, a type that `SourceName` gives as `Mode`, and `Idle`, the message names the case
// as "Mode.Idle".
InvalidSwitchException::InvalidSwitchException(const std::string& paramName, const std::type_info& paramType,
                                               const std::string& value)
    : Error("switch( " + paramName + " )は case " + SourceName(paramType) + "." + value + "をサポートしていません。") {}

namespace ExeptionHelper {

void ArgumentNull(const std::string& paramName) { throw ArgumentNullError(paramName); }
// Takes the parameter's name, not a message: "index" ends the text with "(parameter 'index')".
void ArgumentOutOfRange(const std::string& paramName) {
    throw RangeError("Value is out of range (parameter '" + paramName + "')");
}
void NullReference(const std::string& message) { throw EmptyReferenceError(message); }
void KeyNotFound() { throw KeyNotFoundError("The key is not in the table"); }
void DuplicateKey() { throw ArgumentError("key", "The key is already in the table"); }

}  // namespace ExeptionHelper
}  // namespace kelbot
