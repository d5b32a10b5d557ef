#pragma once

#include "behaviour/support/task_prelude.hpp"
#include "player/hero/character_dodaz.hpp"
#include "player/hero/character_dodaz_picker.hpp"
#include "player/hero/character_dodaz_pickup_point_controller.hpp"
#include "player/robot/character_kelbot.hpp"
#include "util/maths/vector2_cases.hpp"

namespace kelbot::tasks {

/// Stores one fact about the hero in the output of its type. The "last" entry of his trail is the oldest.
class GetCharacterDodazInfo : public ActionOn<CharacterDodaz> {
public:
    enum class InfoType {
        None,
        LastBacklogWorldPosition,
        LastBacklogJump,
        LastBacklogTimestamp,
        SelfReference,
        Kelbot
    };

    static void Describe(Type<GetCharacterDodazInfo>& type);

    InfoType infoType = InfoType::None;
    BlackboardOnly<Ref<CharacterDodaz>> saveAsCharacterDodaz;
    BlackboardOnly<Ref<CharacterKelbot>> saveAsCharacterKelbot;
    BlackboardOnly<Vector2> saveAsVector2;
    BlackboardOnly<bool> saveAsBool;
    BlackboardOnly<float> saveAsFloat;

private:
    void OnStart() override;
};

/// Fails, and stores nothing, until the hero has aimed.
class GetPlayerGunLastShotDirection : public ActionOn<CharacterDodaz> {
public:
    static void Describe(Type<GetPlayerGunLastShotDirection>& type);

    BlackboardOnly<Vector2> saveAsVector;
    BlackboardOnly<Vector2Cases> saveAsCase;

private:
    void OnStart() override;
    std::string InfoText() override;
};

/// Stores the hero, or nothing when there is not exactly one.
class GetUniqueCharacter : public ActionTask {
public:
    static void Describe(Type<GetUniqueCharacter>& type);

    BlackboardOnly<Ref<CharacterDodaz>> dodaz;

private:
    void OnStart() override;
};

/// Only logs a warning: the picker runs its own states.
class CharacterDodazPickerActionTask : public ActionOn<CharacterDodazPicker> {
public:
    enum class Command {
        None,
        OnEnterStateLiftUp,
        OnExecuteStateLiftUp,
        OnExitStateLiftUp,
        OnEnterStateLiftLoop,
        OnExecuteStateLiftLoop,
        OnExitStateLiftLoop,
        OnEnterStateLiftDown,
        OnExecuteStateLiftDown,
        OnExitStateLiftDown,
        OnEnterStateLiftDrop,
        OnExecuteStateLiftDrop,
        OnExitStateLiftDrop
    };

    static void Describe(Type<CharacterDodazPickerActionTask>& type);

    Command command = Command::None;

private:
    void OnStart() override;
    std::string InfoText() override;
};

class CharacterDodazPickupPointControllerActionTask : public ActionOn<CharacterDodazPickupPointController> {
public:
    enum class Command { SetProgressPull, SetProgressPut };

    static void Describe(Type<CharacterDodazPickupPointControllerActionTask>& type);

    Command command = Command::SetProgressPull;
    Parameter<float> progress;

private:
    void OnStart() override;
    std::string InfoText() override;
};

}  // namespace kelbot::tasks
