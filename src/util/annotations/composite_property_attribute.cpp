#include "util/annotations/composite_property_attribute.hpp"

#include <random>

namespace kelbot {

CompositePropertyAttributeBaseWithGUID::CompositePropertyAttributeBaseWithGUID(int order, Phase phases)
    : CompositePropertyAttributeBase(order, phases) {
    CompositePropertyAttributeBaseWithGUID::ResolveGUID();
}

void CompositePropertyAttributeBaseWithGUID::ResolveGUID() {
    // Not the game's generator: annotating a field must not change how a seeded run plays.
    std::random_device source;
    guid = "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx";
    for (char& place : guid) {
        if (place == 'x') place = "0123456789abcdef"[source() % 16];
    }
}

}  // namespace kelbot
