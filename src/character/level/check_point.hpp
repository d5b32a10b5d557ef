#pragma once

#include "core/contracts/face.hpp"
#include "util/prelude.hpp"

namespace kelbot {

class Character;
class CheckPoint;

/// Something that is put back when the player respawns.
class Respawnable {
public:
    virtual ~Respawnable() = default;
    virtual void OnPlayerRespawn(CheckPoint& checkPoint, Character& player) = 0;
};

/// A trigger that becomes the place to respawn at when a player enters it.
class CheckPoint : public Component {
public:
    static void Describe(Type<CheckPoint>& type);

    virtual void SpawnPlayer(Character& player);
    virtual void AssignObjectToCheckPoint(Respawnable& listener) { _listeners.push_back(&listener); }

    Face FacingDirection = Face::Right;
    Ref<SceneObject> ModelGizmo;

protected:
    void OnTriggerEnter(Collider2D& other) override;

    bool _reached = false;
    std::vector<Ref<Respawnable>> _listeners;
};

}  // namespace kelbot
