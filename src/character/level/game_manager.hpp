#pragma once

#include "core/contracts/face.hpp"
#include "core/events/framework_events.hpp"
#include "core/singleton/persistent_singleton.hpp"

namespace kelbot {

class Character;

/// Where the player enters a level, when not at its first check point.
struct PointsOfEntryStorage {
    std::string LevelName;
    int PointOfEntryIndex = 0;
    Face FacingDirection = Face::Right;
};

/// What lasts from level to level: points, lives and points of entry. A subclass says what a pause means.
class GameManager : public PersistentSingleton<GameManager>,
                    public QFEventListener<QFGameEvent>,
                    public QFEventListener<VantorEngineEvent>,
                    public QFEventListener<VantorEnginePointsEvent> {
public:
    static void Describe(Type<GameManager>& type);

    int Points() const { return points; }
    virtual void AddPoints(int pointsToAdd) { SetPoints(points + pointsToAdd); }
    virtual void SetPoints(int newPoints);
    virtual void Reset();

    virtual void LoseLife() { --CurrentLives; }
    virtual void GainLives(int lives) { CurrentLives = std::min(CurrentLives + lives, MaximumLives); }
    /// Raises the maximum.
    virtual void AddLives(int lives, bool increaseCurrent);
    virtual void ResetLives() { CurrentLives = MaximumLives; }

    bool Paused() const { return paused; }
    void SetPaused(bool value) { paused = value; }
    virtual void Pause() {}
    virtual void UnPause() {}
    virtual void SwitchPause() {}

    /// A level that already has an entry keeps its first facing.
    virtual void StorePointsOfEntry(const std::string& levelName, int entryIndex, Face facingDirection);
    /// Null when there is none; good until the entries change.
    virtual PointsOfEntryStorage* GetPointsOfEntry(const std::string& levelName);
    virtual void ClearPointOfEntry(const std::string& levelName);
    virtual void ClearAllPointsOfEntry() { PointsOfEntry.clear(); }
    virtual void StoreSelectedCharacter(Ref<Character> character) { StoredCharacter = character; }
    virtual void ClearSelectedCharacter() { StoredCharacter = nullptr; }

    void OnQFEvent(QFGameEvent event) override;
    void OnQFEvent(VantorEngineEvent event) override;
    void OnQFEvent(VantorEnginePointsEvent event) override;

    int TargetFrameRate = 60;
    int MaximumLives = 0;
    int CurrentLives = 0;
    std::string GameOverScene;
    bool StoredLevelMapPosition = false;
    Vector2 LevelMapPosition;
    /// A template that every level creates in place of its own players.
    Ref<Character> StoredCharacter;
    std::vector<PointsOfEntryStorage> PointsOfEntry;

protected:
    void OnStart() override { Runtime::SetTargetFrameRate(TargetFrameRate); }
    void OnEnable() override;
    void OnDisable() override;

private:
    int points = 0;
    bool paused = false;
};

}  // namespace kelbot
