#include "engine/widgets/control.hpp"

#include "engine/widgets/canvas_group.hpp"

namespace engine {

ENGINE_TYPE(Control, Component) { type.FIELD(interactable); }

bool Control::IsInteractable() const {
    for (const SceneObject* object = &GetObject(); object; object = object->Parent()) {
        const auto* group = object->GetComponent<CanvasGroup>();
        if (group && group->Enabled() && !group->interactable) return false;
    }
    return interactable;
}

}  // namespace engine
