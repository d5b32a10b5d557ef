/*
 * Keeps the points, lives, pause state and level entry points of a game. While enabled it listens
 * for three kinds of events and turns them into calls to its own pause and points methods.
 */
#include "character/level/game_manager.hpp"

#include "character/actor/character.hpp"
#include "character/level/gui_manager.hpp"

namespace kelbot {

ENGINE_TYPE(GameManager, Component) {
    type.FIELD(TargetFrameRate).FIELD(MaximumLives).FIELD(CurrentLives).FIELD(GameOverScene);
    type.FIELD(StoredLevelMapPosition).FIELD(LevelMapPosition).FIELD(StoredCharacter).READABLE(Points).READABLE(Paused);
}

void GameManager::OnEnable() {
    Log::Message("GameManager enabled");
    QFEventManager::AddListener<QFGameEvent>(this);
    QFEventManager::AddListener<VantorEngineEvent>(this);
    QFEventManager::AddListener<VantorEnginePointsEvent>(this);
}

void GameManager::OnDisable() {
    // Mirrors `OnEnable`: a listener type added there needs its removal here, or events would
    // still be sent to a disabled manager.
    QFEventManager::RemoveListener<QFGameEvent>(this);
    QFEventManager::RemoveListener<VantorEngineEvent>(this);
    QFEventManager::RemoveListener<VantorEnginePointsEvent>(this);
}

void GameManager::SetPoints(int newPoints) {
    points = newPoints;
    // The points are stored first, so a display that reads them back during the refresh gets the
    // new value.
    if (GUIManager::HasInstance()) GUIManager::Instance()->RefreshPoints();
}

// Restores normal time and clears points and entry points. Lives are not touched.
void GameManager::Reset() {
    QFTimeScaleEvent::Trigger(QFTimeScaleMethods::Set, 1, 0, false, 0, false);
    paused = false;
    SetPoints(0);
    ClearAllPointsOfEntry();
}

void GameManager::AddLives(int lives, bool increaseCurrent) {
    MaximumLives += lives;
    if (increaseCurrent) CurrentLives += lives;
}

void GameManager::StorePointsOfEntry(const std::string& levelName, int entryIndex, Face facingDirection) {
    // Updating a known level in place keeps one entry for each name, which is what the lookup by
    // name relies on.
    if (PointsOfEntryStorage* entry = GetPointsOfEntry(levelName)) {
        entry->PointOfEntryIndex = entryIndex;
    } else {
        PointsOfEntry.push_back({levelName, entryIndex, facingDirection});
    }
}

PointsOfEntryStorage* GameManager::GetPointsOfEntry(const std::string& levelName) {
    const auto entry = std::ranges::find(PointsOfEntry, levelName, &PointsOfEntryStorage::LevelName);
    // The pointer leads into the vector, so do not keep it: storing or clearing an entry can
    // invalidate it.
    return entry == PointsOfEntry.end() ? nullptr : &*entry;
}

void GameManager::ClearPointOfEntry(const std::string& levelName) {
    // Does nothing when the level has no entry.
    std::erase_if(PointsOfEntry, [&](const PointsOfEntryStorage& entry) { return entry.LevelName == levelName; });
}

void GameManager::OnQFEvent(QFGameEvent event) {
    // Event names are compared exactly, including case, and other names are ignored.
    if (event.EventName == "inventoryOpens") Pause();
    if (event.EventName == "inventoryCloses") UnPause();
}

void GameManager::OnQFEvent(VantorEngineEvent event) {
    switch (event.EventType) {
        case VantorEngineEventTypes::Pause: Pause(); break;
        case VantorEngineEventTypes::UnPause: UnPause(); break;
        case VantorEngineEventTypes::SwitchPause: SwitchPause(); break;
        default: break;
    }
}

void GameManager::OnQFEvent(VantorEnginePointsEvent event) {
    if (event.PointsMethod == PointsMethods::Set) SetPoints(event.Points);
    if (event.PointsMethod == PointsMethods::Add) AddPoints(event.Points);
}

}  // namespace kelbot
