#pragma once

#include "behaviour/support/target_selector.hpp"
#include "behaviour/support/task_prelude.hpp"
#include "behaviour/conditions/value_conditions.hpp"
#include "util/maths/position_util.hpp"

namespace kelbot {
class Character;
}

namespace kelbot::tasks {

using CheckCharacterPhysics2D = CheckEqual<Ref<CharacterPhysics2D>>;

/// The four side tests, shared by the two conditions that offer them. They are not symmetrical: the vertical ones say
/// where self is, and the horizontal ones where the other is.
struct SideTests {
    enum class Side { IsUpperSide, IsBottomSide, IsRightSide, IsLeftSide };

    static constexpr std::array sideNames{"上側", "下側", "右側", "左側"};
    static constexpr std::array SideCheckFuncTable{&PositionUtil::IsUpperSide, &PositionUtil::IsBottomSide,
                                                   &PositionUtil::IsRightSide, &PositionUtil::IsLeftSide};

    static bool Test(Side side, Vector3 self, Vector3 other, float errorAcceptance);
    static std::string Question(Side side, const std::string& other, const std::string& errorAcceptance);
};

/// Compares where two characters are. False when either is missing.
class CompareCharacters : public ConditionOn<Character> {
public:
    static void Describe(Type<CompareCharacters>& type);

    Parameter<Ref<CharacterPhysics2D>> characterA, characterB;

protected:
    /// Whether B lies beyond A along an axis, in the positive or the negative direction, by more than the tolerance.
    bool IsBeyond(float Vector3::*axis, bool positive, float tolerance) const;
    std::string Question(const char* direction, const std::string& tolerance) const;
};

class CheckCompareCharacterRightOrLeft : public CompareCharacters {
public:
    static void Describe(Type<CheckCompareCharacterRightOrLeft>& type);

    /// Asks whether B is right of A.
    bool isRightsideThan = true;
    Parameter<float> errorAcceptance;

private:
    bool OnCheck() override { return IsBeyond(&Vector3::x, isRightsideThan, errorAcceptance.Value()); }
    std::string InfoText() override { return Question(isRightsideThan ? "右" : "左", errorAcceptance.Text()); }
};

class CheckCompareCharacterBelowOrAbove : public CompareCharacters {
public:
    static void Describe(Type<CheckCompareCharacterBelowOrAbove>& type);

    /// Asks whether B is above A.
    bool isHigherThan = true;
    float errorAcceptance = 0.01f;

private:
    bool OnCheck() override { return IsBeyond(&Vector3::y, isHigherThan, errorAcceptance); }
    std::string InfoText() override { return Question(isHigherThan ? "上" : "下", ToText(errorAcceptance)); }
};

/// Whether a target lies ahead of the agent, or behind it, by the way it faces.
class CheckCompareCharacterForwardOrBackward : public ConditionOn<CharacterPhysics2D> {
public:
    static void Describe(Type<CheckCompareCharacterForwardOrBackward>& type);

    Parameter<bool> isForward = false;
    TargetSelector other;
    Parameter<float> errorAcceptance;
    /// The length beyond which the info text breaks its line.
    int testLength = 30;

private:
    void OnInitialize() override { other.SetBlackboard(&GetBlackboard()); }
    bool OnCheck() override;
    std::string InfoText() override;
};

/// A side test between the agent and a point.
class CheckCompareWorldPosition : public ConditionOn<CharacterPhysics2D>, public SideTests {
public:
    static void Describe(Type<CheckCompareWorldPosition>& type);

    Side side = Side::IsUpperSide;
    Parameter<Vector3> worldPosition;
    Parameter<float> errorAcceptance;

private:
    bool OnCheck() override;
    std::string InfoText() override { return Question(side, worldPosition.Text(), errorAcceptance.Text()); }
};

/// A side test between any two places.
class CheckPositionSide : public ConditionTask, public SideTests {
public:
    static void Describe(Type<CheckPositionSide>& type);

    enum class PositionFrom { Vector3, Transform, Rigidbody2D, ICachedTransform, ICachedRigidbody2D };

    Side side = Side::IsUpperSide;

    PositionFrom selfPositionFrom = PositionFrom::Vector3;
    Parameter<Vector3> selfPosition;
    Parameter<Ref<Transform>> selfTransform;
    Parameter<Ref<Rigidbody2D>> selfRigidbody2D;
    Parameter<Ref<ICachedTransform>> selfCachedTransform;
    Parameter<Ref<ICachedRigidbody2D>> selfCachedRigidbody2D;

    PositionFrom otherPositionFrom = PositionFrom::Vector3;
    Parameter<Vector3> otherPosition;
    Parameter<Ref<Transform>> otherTransform;
    Parameter<Ref<Rigidbody2D>> otherRigidbody2D;
    Parameter<Ref<ICachedTransform>> otherCachedTransform;
    Parameter<Ref<ICachedRigidbody2D>> otherCachedRigidbody2D;

    Parameter<float> errorAcceptance;

private:
    bool OnCheck() override;
    std::string InfoText() override;

    /// What `read` makes of the chosen parameter of one of the two groups.
    template <class F>
    auto ReadChosen(bool self, F read) const;
};

}  // namespace kelbot::tasks
