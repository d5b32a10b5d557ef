/*
 * Counts dust in two separate ways: five plain fields for the types, and a map for the ids.
 * Neither feeds the other, so `Total` and `Total2` may differ. `Set` and `Get` share one switch,
 * which yields a pointer to the matching field.
 */
#include "player/dust/dust_storage.hpp"

namespace kelbot {

void DustStorage::Describe(Type<DustStorage>& type) {
    type.FIELD(_core).FIELD(_iron).FIELD(_leaf).FIELD(_fancy).FIELD(_undef).FIELD(countByItemCollectionId);
}

int DustStorage::*DustStorage::CounterOf(Dust::DustType dustType) {
    switch (dustType) {
        case Dust::DustType::Core: return &DustStorage::_core;
        case Dust::DustType::Fancy: return &DustStorage::_fancy;
        case Dust::DustType::Leaf: return &DustStorage::_leaf;
        case Dust::DustType::Iron: return &DustStorage::_iron;
        case Dust::DustType::Undef: return &DustStorage::_undef;
    }
    return nullptr;
}

void DustStorage::Set(Dust::DustType dustType, int count) {
    if (const auto counter = CounterOf(dustType)) this->*counter = count;
}

int DustStorage::Get(Dust::DustType dustType) const {
    const auto counter = CounterOf(dustType);
    // `AddStock` reads before it writes, so it throws here too, where `ResetStock` does nothing.
    if (!counter)
        throw InvalidOperationError(fmt::format("Dust type {} is not supported.", static_cast<int>(dustType)));
    return this->*counter;
}

int DustStorage::Get2(const std::string& itemCollectionId) const {
    const auto entry = countByItemCollectionId.find(itemCollectionId);
    // Uses `find`, as `operator[]` would add the id and make a mere read show up in
    // `StockedItemCollectionIDs`.
    return entry == countByItemCollectionId.end() ? 0 : entry->second;
}

int DustStorage::Total2() const {
    int total = 0;
    for (const auto& [id, count] : countByItemCollectionId) total += count;
    return total;
}

}  // namespace kelbot
