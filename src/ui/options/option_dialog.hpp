#pragma once

#include "util/prelude.hpp"

namespace kelbot {

/// The options panel's dialog for a long text.
class OptionDialog : public Component {};

}  // namespace kelbot
