/*
 * Registers the base type with an empty description, so it adds no fields of its own.
 */
#include "util/components/editor_only_component.hpp"

namespace kelbot {

ENGINE_TYPE(EditorOnlyComponent, Component) {}

}  // namespace kelbot
