#pragma once

#include <string>

namespace engine {
class TypeInfo;
}

namespace kelbot {

/// A text on a value of an enumeration. Attach them beside the `ENGINE_ENUM`:
///
///     ENGINE_ENUM_TEXTS(Face, EnumNameAttribute::kind, {Left, "左"}, {Right, "右"});
struct EnumStringAttribute {
    std::string value;
};

/// The display name.
struct EnumNameAttribute : EnumStringAttribute {
    static constexpr const char* kind = "name";
};

struct EnumTooltipAttribute : EnumStringAttribute {
    static constexpr const char* kind = "tooltip";
};

/// A pattern for a line of information built from the value.
struct EnumFormatAttribute : EnumStringAttribute {
    static constexpr const char* kind = "format";
};

/// A class on a value, attached by its registered name.
struct EnumTypeAttribute {
    static constexpr const char* kind = "type";

    const engine::TypeInfo* value = nullptr;
};

}  // namespace kelbot
