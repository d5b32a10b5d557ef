/*
 * Registers the authoring components with the type system, and ties the storing and loading of one
 * of them to hooks that do nothing.
 */
#include "debug/tools/editor_markers.hpp"

namespace kelbot {

ENGINE_TYPE(EditorOnlyMemo, Component) { type.FIELD(memo); }
ENGINE_SUBTYPE(SpriteReplaceHelper);
ENGINE_SUBTYPE(ModelGizmo);
ENGINE_SUBTYPE(EditorAccessor);
ENGINE_SUBTYPE(EditorOnlyModelPose);
ENGINE_SUBTYPE(EditorOnlyUnpackPrefabCompletely);

ENGINE_TYPE(EditorConditionalEvent, Component) {
    type.BeforeStore(&EditorConditionalEvent::OnBeforeSerialize).AfterLoad(&EditorConditionalEvent::OnAfterDeserialize);
}

}  // namespace kelbot
