/*
 * Resolves a target to a world position, with targetType choosing which of six parameters counts.
 * Binding, clearing and describing the parameters all go through one list of kind and parameter
 * pairs. GetPosition has its own switch, since each kind reaches its position differently. A new
 * kind must be added to both.
 */
#include "behaviour/support/target_selector.hpp"

#include "character/actor/character_physics_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"

namespace kelbot {

ENGINE_ENUM(TargetSelector::TargetType, Vector3, Transform, Rigidbody, ICachedTransform, ICachedRigidbody, Character);
// So that graphs can declare variables of the two interfaces.
ENGINE_REGISTRATION = RegisterType<ICachedTransform>("ICachedTransform");
ENGINE_REGISTRATION = RegisterType<ICachedRigidbody2D>("ICachedRigidbody2D");

ENGINE_TYPE(TargetSelector) {
    type.FIELD(targetType).FIELD(vector3).FIELD(transform).FIELD(rigidbody);
    type.FIELD(cachedTransform).FIELD(cachedRigidbody).FIELD(character);
}

// Self is deduced as const or not, so the const Text can share this list with the methods that
// change the parameters. A kind left out here would get no blackboard and would make Text throw.
template <class Self, class F>
void TargetSelector::ForEachParameter(Self& self, F visit) {
    visit(TargetType::Vector3, self.vector3);
    visit(TargetType::Transform, self.transform);
    visit(TargetType::Rigidbody, self.rigidbody);
    visit(TargetType::ICachedTransform, self.cachedTransform);
    visit(TargetType::ICachedRigidbody, self.cachedRigidbody);
    visit(TargetType::Character, self.character);
}

Vector3 TargetSelector::GetPosition() const {
    using CachedInterfaceUtil::GetCachedWorldPosition;
    switch (targetType) {
        case TargetType::Vector3: return vector3.Value();
        case TargetType::Transform: return transform.Value()->Position();
        case TargetType::Rigidbody: return rigidbody.Value()->Position();
        case TargetType::ICachedTransform: return GetCachedWorldPosition(*cachedTransform.Value());
        case TargetType::ICachedRigidbody: return GetCachedWorldPosition(*cachedRigidbody.Value());
        // The cast selects the rigidbody interface, so a character is resolved the same way as the
        // case above.
        case TargetType::Character: return GetCachedWorldPosition(static_cast<ICachedRigidbody2D&>(*character.Value()));
    }
    throw Error("this can not be happen! : invalid enum value = " + EnumName(targetType));
}

void TargetSelector::SetBlackboard(Blackboard* blackboard) {
    ForEachParameter(*this, [&](TargetType, auto& parameter) { parameter.SetBlackboard(blackboard); });
}

// Leaves targetType as it is. With Transform, for example, five names are cleared and that of
// transform stays, whichever kind is currently chosen.
void TargetSelector::ResetExclude(TargetType excludeTarget) {
    ForEachParameter(*this, [&](TargetType kind, ParameterBase& parameter) {
        if (kind != excludeTarget) parameter.ClearName();
    });
}

std::string TargetSelector::Text() const {
    // Optional, so that a kind missing from the list can be told from a parameter whose text is
    // empty.
    std::optional<std::string> text;
    ForEachParameter(*this, [&](TargetType kind, const auto& parameter) {
        if (kind == targetType) text = parameter.Text();
    });
    if (!text) throw Error("this can not be happen! targetType : " + EnumName(targetType));
    return *text;
}

}  // namespace kelbot
