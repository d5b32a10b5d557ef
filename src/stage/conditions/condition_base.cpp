/*
 * Registers Check as an operation in the type's description.
 */
#include "stage/conditions/condition_base.hpp"

namespace kelbot {

ENGINE_TYPE(ConditionBase, Component) { type.OPERATION(Check); }

}  // namespace kelbot
