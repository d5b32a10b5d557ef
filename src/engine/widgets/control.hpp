#pragma once

#include "engine/scene/component.hpp"
#include "engine/widgets/pointer_events.hpp"

namespace engine {

/// The base of the widgets that the player works, and that can be locked.
class Control : public Component, public IPointerHandler {
public:
    static void Describe(Type<Control>& type);

    bool interactable = true;

    /// Neither it nor a canvas group at or above it is locked.
    bool IsInteractable() const;
};

}  // namespace engine
