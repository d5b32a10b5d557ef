/*
 * Registers the language enumerators with the engine's enum information.
 */
#include "core/contracts/language_type.hpp"

#include "engine/base/enum_info.hpp"

namespace kelbot {

ENGINE_ENUM(SELECT_LANGUAGE_TYPE, None, Japanese, English);

}  // namespace kelbot
