#include "behaviour/command/command_tasks.hpp"
#include "enemy/zude/character_enemy_zude.hpp"

// Nothing but graphs names these two, so they need no header.
namespace kelbot::tasks {

using CharacterCommandChangeHorizontalMovementZudeSpeedType =
    CharacterCommandChangeHorizontalMovementSpeedType<CharacterEnemyZude::SpeedType>;

ENGINE_SUBTYPE(CharacterCommandChangeHorizontalMovementZudeSpeedType);

/// Copies a Zude's settings to the graph's variables again.
class SyncEnemyZudeSettings : public ActionOn<CharacterEnemyZudeSettings> {
public:
    static void Describe(Type<SyncEnemyZudeSettings>& type);

private:
    void OnStart() override {
        agent->SyncBlackboardSettings(GetBlackboard());
        End();
    }
};

ENGINE_TYPE(SyncEnemyZudeSettings, ActionTask) {
    type.Annotate(EditorNames{TaskCategoryNames::Kelbot_Character_Enemy_Specialized, "敵Zudeの設定を同期"});
}

}  // namespace kelbot::tasks
