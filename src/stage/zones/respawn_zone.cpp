/*
 * Enabled zones list themselves in shared state, which lets each draw a guid that no other holds,
 * and the last zone that the hero entered is remembered beside that list.
 */
#include "stage/zones/respawn_zone.hpp"

#include "character/filters/filters.hpp"

namespace kelbot {

ENGINE_TYPE(RespawnZone, Component) { type.FIELD(respawnAt).FIELD(guid); }

void RespawnZone::OnEnable() {
    AllInstances->emplace_back(this);
    DrawGuid();
}

void RespawnZone::DrawGuid() {
    constexpr int maxPasses = 1001;
    const auto clashes = [this](const Ref<RespawnZone>& other) { return other != this && other->guid == guid; };
    guid = Random::Guid();
    for (int pass = 0; pass < maxPasses; ++pass) {
        if (std::ranges::none_of(*AllInstances, clashes)) return;
        guid = Random::Guid();
    }
    Log::Error("TOO_MANY_GUID_COLLISION", this);
}

void RespawnZone::OnDisable() {
    std::erase(*AllInstances, this);
    // Disabling a zone other than the last active one leaves the respawn place as it is.
    if (*lastActive == this) *lastActive = nullptr;
}

void RespawnZone::OnTriggerEnter(Collider2D& other) {
    if (CharacterDodaz* hero = nullptr; FilterTrigger2D::TryGetDodaz(&other, hero)) *lastActive = this;
}

}  // namespace kelbot
