#pragma once

#include "core/singleton/singleton.hpp"
#include "util/prelude.hpp"

namespace kelbot {

class Character;
class CheckPoint;
class KelbotCameraController;

/// Creates and places the players of a level, and leaves it. The stages' level manager fills in the empty steps.
class LevelManager : public Singleton<LevelManager> {
public:
    enum class CheckpointsAxis { x, y, z };
    enum class CheckpointDirections { Ascending, Descending };

    static void Describe(Type<LevelManager>& type);

    Ref<KelbotCameraController> LevelCameraController() const { return levelCameraController; }
    void SetLevelCameraController(Ref<KelbotCameraController> controller) { levelCameraController = controller; }
    const std::vector<Ref<Character>>& Players() const { return players; }
    void SetPlayers(std::vector<Ref<Character>> characters) { players = std::move(characters); }
    const std::vector<Ref<CheckPoint>>& Checkpoints() const { return checkpoints; }
    void SetCheckpoints(std::vector<Ref<CheckPoint>> points) { checkpoints = std::move(points); }
    /// Real seconds since the level was loaded.
    float RunningTime() const { return Time::RealSinceStart() - _started; }

    virtual void SetCurrentCheckpoint(CheckPoint* checkPoint);
    virtual void SetNextLevel(const std::string& levelName) { _nextLevel = levelName; }
    virtual void GotoNextLevel() { GotoLevel(_nextLevel); }
    virtual void GotoLevel(const std::string& levelName) { Start(GotoLevelCo(levelName)); }
    virtual Routine GotoLevelCo(std::string levelName);
    /// Kills the player's health, if it has one, and announces the death.
    virtual void KillPlayer(Character& player);
    /// Puts the player back at the current check point after `RespawnDelay`.
    virtual Routine SoloModeRestart();
    virtual void FreezeCharacters();
    virtual void UnFreezeCharacters();
    virtual void ToggleCharacterPause() {}

    std::vector<Ref<Character>> PlayerPrefabs;
    bool AutoAttributePlayerIDs = false;
    Ref<CheckPoint> DebugSpawn;
    CheckpointsAxis CheckpointAttributionAxis = CheckpointsAxis::x;
    CheckpointDirections CheckpointAttributionDirection = CheckpointDirections::Ascending;
    Ref<CheckPoint> CurrentCheckPoint;
    std::vector<Ref<Transform>> PointsOfEntry;
    float IntroFadeDuration = 1;
    float OutroFadeDuration = 1;
    float RespawnDelay = 0;
    Bounds LevelBounds{Vector3::Zero, Vector3::One * 10};

protected:
    void OnCreate() override;
    void OnStart() override;

    virtual void InstantiatePlayableCharacters();
    virtual void Initialization() {}
    virtual void CheckpointAssignment() {}
    virtual void LevelGUIStart() {}
    virtual void SpawnSingleCharacter() { RegularSpawnSingleCharacter(); }
    /// At the point of entry that the game manager holds for this scene, or else at the current check point.
    virtual void RegularSpawnSingleCharacter();
    virtual void SpawnMultipleCharacters();
    virtual void InstantiateNoGoingBack() {}

    float _started = 0;
    int _savedPoints = 0;
    std::string _nextLevel;

private:
    void AddPlayer(const Character& prefab);

    Ref<KelbotCameraController> levelCameraController;
    std::vector<Ref<Character>> players;
    std::vector<Ref<CheckPoint>> checkpoints;
};

using CheckpointsAxis = LevelManager::CheckpointsAxis;
using CheckpointDirections = LevelManager::CheckpointDirections;

}  // namespace kelbot
