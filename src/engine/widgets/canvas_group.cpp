#include "engine/widgets/canvas_group.hpp"

namespace engine {

ENGINE_TYPE(CanvasGroup, Component) { type.FIELD(alpha).FIELD(interactable).FIELD(blocksPointer); }

}  // namespace engine
