/*
 * Makes CommonButton known to the engine, with no fields of its own to describe.
 */
#include "character/controls/common_button.hpp"

namespace kelbot {

ENGINE_SUBTYPE(CommonButton);

}  // namespace kelbot
