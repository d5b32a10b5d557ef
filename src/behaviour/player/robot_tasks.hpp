#pragma once

#include "behaviour/support/task_prelude.hpp"
#include "character/actor/character_physics_2d.hpp"
#include "character/balloon/hukidasi.hpp"
#include "engine/animation/animator.hpp"
#include "player/hero/character_dodaz.hpp"
#include "player/robot/character_kelbot.hpp"

namespace kelbot::tasks {

/// Stores the robot's animator. With `Undefined` it never ends.
class GetSelfAnimafor : public ActionOn<CharacterPhysics2D> {
public:
    enum class Type { Undefined, PlayerKelbot };

    static void Describe(engine::Type<GetSelfAnimafor>& type);

    Type type = Type::Undefined;
    BlackboardOnly<Ref<Animator>> saveAs;

private:
    void OnStart() override;
    std::string InfoText() override;
};

/// Opens or closes the robot's balloon. A disabled balloon is left alone.
class HukidasiAction : public ActionOn<CharacterKelbot> {
public:
    static void Describe(Type<HukidasiAction>& type);

    Parameter<Hukidasi::Frame> _frame{Hukidasi::Frame::Blue};
    Parameter<Hukidasi::Icon> _icon{Hukidasi::Icon::Damage};
    bool m_isClose = false;
    bool m_isAutoClose = false;
    float m_waitForSeconds = 0;

private:
    void OnStart() override;
    std::string InfoText() override;
};

class ChangeKelbotHorizontalMovementSpeedType : public ActionOn<CharacterKelbot> {
public:
    static void Describe(Type<ChangeKelbotHorizontalMovementSpeedType>& type);

    CharacterKelbot::HorizontalMoveSpeedType moveSpeedType = CharacterKelbot::HorizontalMoveSpeedType::Walk;

private:
    void OnStart() override;
    std::string InfoText() override;
};

/// Sends the robot flying back to the hero, unless he is on his way.
class MorphWarpBallToDodaz : public ActionOn<CharacterKelbot> {
public:
    static void Describe(Type<MorphWarpBallToDodaz>& type);

    bool runningWhileWarp = false;

private:
    void OnStart() override;
    void OnUpdate() override;
};

/// Stores one fact about the robot in the output of its type.
class GetCharacterKelbotInfo : public ActionOn<CharacterKelbot> {
public:
    enum class InfoType {
        None,
        SelfReference,
        Owner,
        CenterOfMorphBallWorldPosition,
        OwnerWorldPosition,
        WarpToTargetWorldPosition
    };

    static void Describe(Type<GetCharacterKelbotInfo>& type);

    InfoType infoType = InfoType::None;
    BlackboardOnly<Ref<CharacterKelbot>> saveAsCharacterKelbot;
    BlackboardOnly<Ref<CharacterDodaz>> saveAsCharacterDodaz;
    BlackboardOnly<Vector3> saveAsVector3;

private:
    void OnStart() override;
};

}  // namespace kelbot::tasks
