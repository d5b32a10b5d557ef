#include "engine/widgets/graphic.hpp"

#include "engine/render/material.hpp"

namespace engine {

ENGINE_TYPE(Graphic, Component) { type.FIELD(color).FIELD(material).FIELD(hitTestable); }

}  // namespace engine
