#pragma once

#include "util/prelude.hpp"

namespace kelbot {

class HomeUI;

/// The home screen's page of what has been collected.
class CollectionMenu : public Component {
public:
    static void Describe(Type<CollectionMenu>& type);

    bool IsInfoOpen() const { return m_isInfoOpen; }

    Ref<HomeUI> m_homeUI;

private:
    bool m_isInfoOpen = false;
};

}  // namespace kelbot
