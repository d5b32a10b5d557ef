#include "util/annotations/composite_property_attribute.hpp"

#include <random>

#include "util/prelude.hpp"

namespace kelbot {

CompositePropertyAttributeBaseWithGUID::CompositePropertyAttributeBaseWithGUID(int order, Phase phases)
    : CompositePropertyAttributeBase(order, phases) {
    CompositePropertyAttributeBaseWithGUID::ResolveGUID();
}

void CompositePropertyAttributeBaseWithGUID::ResolveGUID() {
    // The generator is put back, because annotating a field must not change how a seeded run plays.
    const Random::State kept = Random::GetState();
    Random::Seed(std::random_device()());
    guid = Random::Guid();
    Random::SetState(kept);
}

}  // namespace kelbot
