/*
 * Keeps a table of slots, each with the id of the object it holds now; a reference is live while
 * its id matches its slot's. Construction takes a freed slot or appends one, with a new id, so old
 * references to a reused slot stay empty. Retiring marks the slot vacant before offering it again.
 */
#include "engine/base/ref.hpp"

#include <vector>

#include "engine/base/errors.hpp"
#include "engine/base/type_info.hpp"

namespace engine {
namespace {

/// What a slot holds while no object does. No reference carries it.
constexpr std::uint32_t vacant = ~0u;

// Lets references be checked before the first object exists, even during static initialization.
constinit std::uint32_t firstSlot = vacant;

struct Slots {
    std::vector<std::uint32_t> ids{vacant};
    std::vector<std::uint32_t> free;
    std::uint32_t lastId = 0;
};

Slots& AllSlots() {
    static Slots& slots = *new Slots;  // Never freed: references may be read until the process ends.
    return slots;
}

}  // namespace

constinit std::uint32_t* detail::slotIds = &firstSlot;

void detail::ThrowEmptyReference(const std::type_info& pointerType) {
    std::string name = SourceName(pointerType);
    name.pop_back();
    throw EmptyReferenceError("Use of an empty reference to " + name);
}

Object::Object() {
    Slots& slots = AllSlots();
    if (slots.free.empty()) {
        slot = static_cast<std::uint32_t>(slots.ids.size());
        slots.ids.push_back(vacant);
        // Appending may move the ids, and references read them through this pointer.
        detail::slotIds = slots.ids.data();
    } else {
        slot = slots.free.back();
        slots.free.pop_back();
    }
    id = slots.ids[slot] = ++slots.lastId;
}

Object::~Object() { Retire(); }

std::size_t Object::LiveCount() { return AllSlots().ids.size() - 1 - AllSlots().free.size(); }

std::string Object::Path() const { return TypeInfo::For(typeid(*this)).name; }

void Object::Retire() {
    // Slot 0 is given to no object, so here it means already retired, and the destructor may
    // follow an earlier call.
    if (slot == 0) return;
    AllSlots().ids[slot] = vacant;
    AllSlots().free.push_back(std::exchange(slot, 0));
}

}  // namespace engine
