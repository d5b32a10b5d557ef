#pragma once

#include "player/hero/character_dodaz_abilitiy.hpp"

namespace kelbot {

class CharacterKelbot;

/// Marks where the robot starts in a stage.
class DavozStartPoint : public Component {};

/// Makes the hero's robot, and another whenever that one is destroyed.
class CharacterDodazStartWithKelbot : public CharacterDodazAbilitiy {
public:
    static void Describe(Type<CharacterDodazStartWithKelbot>& type);

    /// At the stage's start point, or beside the hero when it has none.
    void SetKelbotInitialPosition();

    void FixedProcessAbility() override;

    /// The first is the normal robot; a development switch picks the others.
    std::vector<Ref<SceneObject>> kelbotPrefabs;
    Ref<SceneObject> kelbotPrefab;
    Ref<CharacterKelbot> kelbot;
    Vector2 spawnOffset{-2, 0};

protected:
    void OnRespawn() override { SetKelbotInitialPosition(); }

private:
    /// Already reported as being no robot.
    Ref<SceneObject> rejectedPrefab;
};

}  // namespace kelbot
