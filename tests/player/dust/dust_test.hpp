#pragma once

#include "character/character_test.hpp"
#include "engine/physics/box_collider_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "player/dust/dust_manager.hpp"
#include "player/dust/dust_spawner2.hpp"

namespace kelbot {

/// Emits one piece at rest, of the kind that the template `spawner` has.
    inline Ref<Dust> PutDust(Vector2 position, const std::string& spawner = "Dust/One") {
        SceneObject& object = Instantiate(*Resources::LoadTemplate(spawner), position, Quaternion::Identity);
        Dust* const dust = object.RequireComponent<DustSpawner2>().SpawnInsideOfZone();
        dust->cachedRigidbody2D()->SetVelocity(Vector2::Zero);
        DestroyImmediate(object);
        return dust;
    }

/// Tests with dust in the yard.
class DustTest : public CharacterTest {
protected:
    static DustManager& Registry() { return *DustManager::Instance(); }

    static std::vector<Ref<Dust>> Pieces() {
        std::vector<Ref<Dust>> pieces;
        Registry().GetValids(pieces);
        return pieces;
    }
};

}  // namespace kelbot
