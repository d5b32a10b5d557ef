#pragma once

#include "util/prelude.hpp"

namespace kelbot {

/// A trigger area. A revive puts the hero at the own position of the last one he entered.
class RespawnZone : public Component {
public:
    static void Describe(Type<RespawnZone>& type);

    /// Null when he has entered none that is still enabled.
    static RespawnZone* LastActiveRespawnZone() { return *lastActive; }

    /// Stored, but without effect.
    Ref<Transform> respawnAt;
    /// Unique among the enabled zones.
    std::string guid;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(Collider2D& other) override;
    void DrawGuid();

    static inline RunState<std::vector<Ref<RespawnZone>>> AllInstances;
    static inline RunState<Ref<RespawnZone>> lastActive;
};

}  // namespace kelbot
