/*
 * Describes the three-state enumeration by its member names and turns its values back into an
 * optional bool.
 */
#include "util/containers/serialized_nullable.hpp"

namespace kelbot {

ENGINE_ENUM(SerializedNullableBool, Null, False, True);

std::optional<bool> SerializedNullableBoolUtil::Deserialize(SerializedNullableBool enumValue) {
    switch (enumValue) {
        case SerializedNullableBool::Null: return std::nullopt;
        case SerializedNullableBool::False: return false;
        case SerializedNullableBool::True: return true;
    }
    // Reached only by a number cast to the enumeration that matches no member.
    throw Error("this can not be happen!");
}

}  // namespace kelbot
