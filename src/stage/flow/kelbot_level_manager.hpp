#pragma once

#include "character/level/level_manager.hpp"
#include "core/contracts/kelbot_game_event.hpp"
#include "core/contracts/object_base.hpp"
#include "core/events/qf_event_manager.hpp"

namespace kelbot {

/// The spine of a stage attempt: it places the hero, brings up the head-up display on "Load", opens the input on
/// "GameStart" and closes it on "Goal".
class KelbotLevelManager : public LevelManager, public QFEventListener<KelbotGameEvent> {
public:
    static void Describe(Type<KelbotLevelManager>& type);

    /// Throws a `CastError` when the scene's level manager is of another kind.
    static KelbotLevelManager* GetKelbotLevelManager();

    /// The objects that hear of a pause. One added twice hears it twice.
    static void AddValidObject(ObjectBase* obj) { validObjectList->emplace_back(obj); }
    static void RemoveValidObject(ObjectBase* obj);

    /// The boss's music in a world's last stage, and the usual music in the others.
    static void PlayStageMusic();
    /// Where the stage first placed the hero.
    Vector3 StartPosition() const { return startPosition; }

    void GotoLevel(const std::string& levelName) override;
    void KillPlayer(Character& player) override;
    void ToggleCharacterPause() override;
    void OnQFEvent(KelbotGameEvent event) override;

    /// The stage's countdown, in seconds.
    int GameTime = 180;

protected:
    void OnEnable() override { QFEventManager::AddListener<KelbotGameEvent>(this); }
    void OnDisable() override { QFEventManager::RemoveListener<KelbotGameEvent>(this); }
    void OnStart() override;
    void Initialization() override;
    void LevelGUIStart() override;

private:
    static void ShowDisplay();

    static inline RunState<std::vector<Ref<ObjectBase>>> validObjectList;

    Vector3 startPosition;
};

namespace ObjectBaseUtil {
inline void AddValidObject(ObjectBase* obj) { KelbotLevelManager::AddValidObject(obj); }
inline void RemoveValidObject(ObjectBase* obj) { KelbotLevelManager::RemoveValidObject(obj); }
}  // namespace ObjectBaseUtil

}  // namespace kelbot
