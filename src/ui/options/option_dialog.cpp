#include "ui/options/option_dialog.hpp"

namespace kelbot {

ENGINE_SUBTYPE(OptionDialog);

}  // namespace kelbot
