#include "character/physics/rigidbody_2d_message_relay.hpp"

namespace kelbot {

ENGINE_SUBTYPE(Rigidbody2DMessageRelay);

}  // namespace kelbot
