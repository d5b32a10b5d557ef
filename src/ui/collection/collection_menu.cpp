#include "ui/collection/collection_menu.hpp"

#include "ui/home/home_ui.hpp"

namespace kelbot {

ENGINE_TYPE(CollectionMenu, Component) { type.FIELD(m_homeUI); }

}  // namespace kelbot
