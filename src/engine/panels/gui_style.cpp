/*
 * Registers every field of `GUIStyle` and of the `GUISkin` asset, one `FIELD` for each, in their
 * type descriptions.
 */
#include "engine/panels/gui_style.hpp"

namespace engine {

ENGINE_TYPE(GUIStyle) {
    type.FIELD(fontSize).FIELD(alignment).FIELD(wordWrap).FIELD(clipsText).FIELD(padding);
    type.FIELD(textColor).FIELD(background).FIELD(activeBackground);
}

ENGINE_TYPE(GUISkin, DataAsset) {
    type.FIELD(label).FIELD(button).FIELD(box).FIELD(window).FIELD(textField).FIELD(slider);
}

}  // namespace engine
