/*
 * Decides where one thing stands relative to another and words the same question as text.
 * SideTests picks a PositionUtil function by the Side value, for the conditions that have a side
 * setting. CompareCharacters instead measures the offset from A to B along one axis, and its two
 * subclasses supply the axis and direction. CheckPositionSide first reduces both ends to a Vector3
 * through ReadChosen and PositionOf, whatever source was chosen. The forward or backward condition
 * uses neither route and hands the agent's facing to PositionUtil itself.
 */
#include "behaviour/conditions/position_conditions.hpp"

#include "character/actor/character_physics_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "util/collections/ilist_util.hpp"
#include "util/enums/enum_attributes.hpp"
#include "util/text/string_util.hpp"

namespace kelbot::tasks {
namespace {

using CachedInterfaceUtil::GetCachedWorldPosition;

// One overload for each PositionFrom source, all returning Vector3, so that a generic lambda can
// treat the sources alike. The reference overloads dereference their argument without a test, so
// the chosen source must be set.
Vector3 PositionOf(Vector3 position) { return position; }
Vector3 PositionOf(const Ref<Transform>& transform) { return transform->Position(); }
Vector3 PositionOf(const Ref<Rigidbody2D>& body) { return body->Position(); }
Vector3 PositionOf(const Ref<ICachedTransform>& cache) { return GetCachedWorldPosition(*cache); }
Vector3 PositionOf(const Ref<ICachedRigidbody2D>& cache) { return GetCachedWorldPosition(*cache); }

std::string ToleranceText(const std::string& tolerance) { return "(許容誤差:" + tolerance + ")"; }

}  // namespace

// CheckEqual brings its own Describe, so the alias needs no field list here.
ENGINE_SUBTYPE(CheckCharacterPhysics2D);

ENGINE_ENUM(SideTests::Side, IsUpperSide, IsBottomSide, IsRightSide, IsLeftSide);
// These labels are matched by name, while SideTests::sideNames holds the same words by position. A
// change to one has to be repeated in the other.
ENGINE_ENUM_TEXTS(SideTests::Side, EnumNameAttribute::kind, {IsUpperSide, "上側"}, {IsBottomSide, "下側"}, {IsRightSide, "右側"},
                  {IsLeftSide, "左側"});

bool SideTests::Test(Side side, Vector3 self, Vector3 other, float errorAcceptance) {
    // The enum value is the index, so SideCheckFuncTable and sideNames must keep the order of
    // Side. IsRightSide is 2, which selects the third entry of both.
    return IListUtil::At(SideCheckFuncTable, static_cast<int>(side))(self, other, errorAcceptance);
}

std::string SideTests::Question(Side side, const std::string& other, const std::string& errorAcceptance) {
    return other + "より" + IListUtil::At(sideNames, static_cast<int>(side)) + "にいるか？" + ToleranceText(errorAcceptance);
}

ENGINE_TYPE(CompareCharacters, ConditionTask) { type.FIELD(characterA).FIELD(characterB); }

// A missing character gives false for both directions, so false does not mean that B is on the
// opposite side.
bool CompareCharacters::IsBeyond(float Vector3::*axis, bool positive, float tolerance) const {
    if (characterA.IsNull() || characterB.IsNull()) return false;
    const Vector3 offset = characterB.Value()->GetTransform().Position() - characterA.Value()->GetTransform().Position();
    // Shrinks the offset towards zero by the tolerance, without crossing zero. With a tolerance of
    // 0.1, an offset of 0.5 leaves 0.4 and counts as positive, while 0.05 or exactly 0.1 leaves 0
    // and fails in both directions.
    const float excess = Math::MoveTowards(offset.*axis, 0, tolerance);
    return positive ? excess > 0 : excess < 0;
}

// Names A as the point of reference and B as the one asked about, matching the B minus A offset in
// IsBeyond.
std::string CompareCharacters::Question(const char* direction, const std::string& tolerance) const {
    return characterA.Text() + "より" + direction + "に" + characterB.Text() + "がいるか？" + ToleranceText(tolerance);
}

ENGINE_TYPE(CheckCompareCharacterRightOrLeft, CompareCharacters) {
    type.Annotate(EditorNames{TaskCategoryNames::Kelbot_Character, "左右判定", "左右どちらにいるか判定"});
    type.FIELD(isRightsideThan).FIELD(errorAcceptance);
}

ENGINE_TYPE(CheckCompareCharacterBelowOrAbove, CompareCharacters) {
    type.Annotate(EditorNames{TaskCategoryNames::Kelbot_Character, "上下判定", "他のキャラが上下どちらにいるか判定"});
    type.FIELD(isHigherThan).FIELD(errorAcceptance);
}

ENGINE_TYPE(CheckCompareCharacterForwardOrBackward, ConditionTask) {
    type.FIELD(isForward).FIELD(other).FIELD(errorAcceptance).FIELD(testLength);
}

bool CheckCompareCharacterForwardOrBackward::OnCheck() {
    const auto isOnSide = isForward.Value() ? PositionUtil::IsForwardSide : PositionUtil::IsBackwardSide;
    // GetCachedWorldPosition is also used with ICachedTransform in PositionOf, so binding the
    // agent to this interface settles which cache is read.
    const ICachedRigidbody2D& body = *agent;
    return isOnSide(agent->IsFacingRight(), GetCachedWorldPosition(body), other.GetPosition(), errorAcceptance.Value());
}

std::string CheckCompareCharacterForwardOrBackward::InfoText() {
    // Binds the blackboard here too, so the text does not depend on OnInitialize having run first.
    other.SetBlackboard(&GetBlackboard());
    const std::string where = std::string(isForward.Value() ? "前方" : "後方") + "に" + other.Text();
    // Only the direction and target count towards testLength. The tolerance is appended after the
    // wrapping.
    return StringUtil::NewLineIfTooLongExcludeXMLTag(where, testLength, "\n") +
           Format("がいるとき(許容誤差:{0})", errorAcceptance.Text());
}

ENGINE_TYPE(CheckCompareWorldPosition, ConditionTask) {
    type.Annotate(EditorNames{TaskCategoryNames::Kelbot_Character, "ワールド座標と位置関係を確認", "自分が特定のワールド座標より上下左右どちらにいるかを判定します。"});
    type.FIELD(side).FIELD(worldPosition).Annotate(RequiredField{}).FIELD(errorAcceptance);
}

bool CheckCompareWorldPosition::OnCheck() {
    // The agent is self and the point is other. Swapping them would reverse the answer.
    return Test(side, agent->GetTransform().Position(), worldPosition.Value(), errorAcceptance.Value());
}

ENGINE_ENUM(CheckPositionSide::PositionFrom, Vector3, Transform, Rigidbody2D, ICachedTransform, ICachedRigidbody2D);

ENGINE_TYPE(CheckPositionSide, ConditionTask) {
    type.Annotate(EditorNames{TaskCategoryNames::Kelbot, "位置関係を確認2", "自身から見て相手が上下左右どちらにいるか判定します。"});
    type.FIELD(side).FIELD(selfPositionFrom).FIELD(selfPosition).FIELD(selfTransform).FIELD(selfRigidbody2D);
    type.FIELD(selfCachedTransform).FIELD(selfCachedRigidbody2D);
    type.FIELD(otherPositionFrom).FIELD(otherPosition).FIELD(otherTransform).FIELD(otherRigidbody2D);
    type.FIELD(otherCachedTransform).FIELD(otherCachedRigidbody2D).FIELD(errorAcceptance);
}

// Passes only the chosen parameter to `read`, so the other sources of that group can stay unset.
// `read` must return one type for every source, because the return type is deduced from all five
// returns. For the same reason this definition has to stand above its callers. With self true and
// selfPositionFrom set to Transform, the result is read(selfTransform).
template <class F>
auto CheckPositionSide::ReadChosen(bool self, F read) const {
    switch (self ? selfPositionFrom : otherPositionFrom) {
        case PositionFrom::Vector3: return read(self ? selfPosition : otherPosition);
        case PositionFrom::Transform: return read(self ? selfTransform : otherTransform);
        case PositionFrom::Rigidbody2D: return read(self ? selfRigidbody2D : otherRigidbody2D);
        case PositionFrom::ICachedTransform: return read(self ? selfCachedTransform : otherCachedTransform);
        case PositionFrom::ICachedRigidbody2D: return read(self ? selfCachedRigidbody2D : otherCachedRigidbody2D);
    }
    // Reached only if the stored number matches no PositionFrom member.
    throw Error("this can not be happen!");
}

bool CheckPositionSide::OnCheck() {
    const auto position = [](const auto& parameter) { return PositionOf(parameter.Value()); };
    return Test(side, ReadChosen(true, position), ReadChosen(false, position), errorAcceptance.Value());
}

std::string CheckPositionSide::InfoText() {
    const auto text = [](const auto& parameter) { return parameter.Text(); };
    return ReadChosen(true, text) + "は" + Question(side, ReadChosen(false, text), errorAcceptance.Text());
}

}  // namespace kelbot::tasks
