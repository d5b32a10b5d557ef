#pragma once

#include "engine/scene/component.hpp"

namespace engine {

/// Fades, locks or lets pointers through all the widgets at and below its object. Groups multiply.
class CanvasGroup : public Component {
public:
    static void Describe(Type<CanvasGroup>& type);

    /// Says nothing about pointers: an invisible group still takes them.
    float alpha = 1;
    /// Off, the buttons, sliders and scroll bars below do not react, though they still stop pointers.
    bool interactable = true;
    /// Off, pointers pass through as if nothing were there.
    bool blocksPointer = true;
};

}  // namespace engine
