#pragma once

#include "util/prelude.hpp"

namespace kelbot {

/// The base of components that serve authoring and do nothing in play.
class EditorOnlyComponent : public Component {
public:
    static void Describe(Type<EditorOnlyComponent>& type);
};

}  // namespace kelbot
