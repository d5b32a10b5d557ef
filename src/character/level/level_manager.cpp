/*
 * Creates the players when the level is created, places them when it starts, and later freezes,
 * kills, respawns or takes them to another level. Creation has to come first, because the start
 * does nothing without players. The game manager outlasts the level and supplies what was carried
 * over: a stored character and a point of entry. Events tell the rest of the game of the start, a
 * death, a respawn and the unpause before leaving.
 */
#include "character/level/level_manager.hpp"

#include "character/actor/character.hpp"
#include "character/health/health.hpp"
#include "character/level/check_point.hpp"
#include "character/level/game_manager.hpp"
#include "core/events/framework_events.hpp"
#include "core/scenes/loading_scene_manager.hpp"

namespace kelbot {

ENGINE_ENUM(LevelManager::CheckpointsAxis, x, y, z);
ENGINE_ENUM(LevelManager::CheckpointDirections, Ascending, Descending);

ENGINE_TYPE(LevelManager, Component) {
    type.FIELD(PlayerPrefabs).FIELD(AutoAttributePlayerIDs).FIELD(DebugSpawn).FIELD(CheckpointAttributionAxis);
    type.FIELD(CheckpointAttributionDirection).FIELD(CurrentCheckPoint).FIELD(PointsOfEntry);
    type.FIELD(IntroFadeDuration).FIELD(OutroFadeDuration).FIELD(RespawnDelay).FIELD(LevelBounds);
    type.OPERATION(GotoLevel).OPERATION(SetNextLevel).OPERATION(GotoNextLevel);
    type.OPERATION(FreezeCharacters).OPERATION(UnFreezeCharacters);
}

void LevelManager::OnCreate() {
    Singleton::OnCreate();
    _started = Time::RealSinceStart();
    InstantiatePlayableCharacters();
}

// A stored character replaces the whole list: with three prefabs and one stored character a single
// player is made, and the start then takes the single-player path.
void LevelManager::InstantiatePlayableCharacters() {
    players.clear();
    if (const Character* stored = GameManager::Instance()->StoredCharacter) {
        AddPlayer(*stored);
        return;
    }
    for (const Ref<Character>& prefab : PlayerPrefabs) AddPlayer(*prefab);
}

// The origin is a temporary place until the start spawns the player. A character that is not a
// player is still added, with a warning.
void LevelManager::AddPlayer(const Character& prefab) {
    Character& player = Instantiate(prefab, Vector3::Zero, Quaternion::Identity);
    players.push_back(&player);
    if (!player.IsPlayer())
        Log::Warning("The level manager's character is not a Player, so no input moves it.", &player);
}

// Initialization runs before the spawn, so an override can still choose the check point that the
// spawn reads. LevelStart comes last, when the players are placed, and is not sent for a level
// without players.
void LevelManager::OnStart() {
    if (players.empty()) return;
    Initialization();
    if (players.size() == 1) {
        SpawnSingleCharacter();
    } else {
        SpawnMultipleCharacters();
    }
    CheckpointAssignment();
    InstantiateNoGoingBack();
    LevelGUIStart();
    VantorEngineEvent::Trigger(VantorEngineEventTypes::LevelStart);
}

void LevelManager::RegularSpawnSingleCharacter() {
    if (players.empty()) return;
    const PointsOfEntryStorage* entry = GameManager::Instance()->GetPointsOfEntry(Scenes::Active().name);
    // The stored index may not fit this level's list: with two points, index 2 fails the test and
    // the check point is used. With neither, the player stays where it was created.
    if (entry && entry->PointOfEntryIndex >= 0 && entry->PointOfEntryIndex < std::ssize(PointsOfEntry)) {
        players[0]->RespawnAt(*PointsOfEntry[entry->PointOfEntryIndex], Face::Right);
    } else if (CurrentCheckPoint) {
        CurrentCheckPoint->SpawnPlayer(*players[0]);
    }
}

// All players go to the same check point; stored points of entry are not looked at here.
void LevelManager::SpawnMultipleCharacters() {
    if (!CurrentCheckPoint) return;
    for (const Ref<Character>& player : players) CurrentCheckPoint->SpawnPlayer(*player);
}

void LevelManager::SetCurrentCheckpoint(CheckPoint* checkPoint) { CurrentCheckPoint = checkPoint; }

// The name is taken by value because the routine goes on after its caller has returned.
Routine LevelManager::GotoLevelCo(std::string levelName) {
    for (Character* player : players) {
        if (player) player->Disable();
    }
    // At time scale zero the wait would never end, so a paused game leaves at once.
    if (Time::Scale() > 0) co_await Seconds(OutroFadeDuration);
    VantorEngineEvent::Trigger(VantorEngineEventTypes::UnPause);
    // This is where GotoNextLevel leads when no next level was set.
    if (levelName.empty()) levelName = "StartScreen";
    LoadingSceneManager::LoadScene(levelName);
}

// A player without health is left alone and no death is announced. The respawn is not started from
// here.
void LevelManager::KillPlayer(Character& player) {
    Health* health = player.GetComponent<Health>();
    if (!health) return;
    health->Kill();
    VantorEngineEvent::Trigger(VantorEngineEventTypes::PlayerDeath);
}

Routine LevelManager::SoloModeRestart() {
    co_await Seconds(RespawnDelay);
    // Tested after the wait, since the check point and the players can change during it.
    if (!CurrentCheckPoint || players.empty()) co_return;
    CurrentCheckPoint->SpawnPlayer(*players[0]);
    VantorEngineEvent::Trigger(VantorEngineEventTypes::Respawn);
}

void LevelManager::FreezeCharacters() {
    for (Character* player : players) {
        if (player) player->Freeze();
    }
}

void LevelManager::UnFreezeCharacters() {
    for (Character* player : players) {
        if (player) player->UnFreeze();
    }
}

}  // namespace kelbot
