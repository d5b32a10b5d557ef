/*
 * Lets a behaviour graph hurt, kill or revive an agent and permit or forbid one ability of its
 * owner. Each task does its work in OnStart() and calls End() there, so none carries on over later
 * ticks. The ability task shares its cached reference between running and describing itself:
 * whichever comes first does the search, and the other reuses the answer.
 */
#include "behaviour/character/health_tasks.hpp"

#include "character/actor/character_physics_2d.hpp"
#include "character/level/level_manager.hpp"

namespace kelbot::tasks {

ENGINE_TYPE(HealthDamage, ActionTask) {
    type.Annotate(EditorNames{TaskCategoryNames::Kelbot_Character, "Health ダメージ",
                              "AgentがInstigatorからダメージを受けます。"});
    type.FIELD(damage).FIELD(instigator).FIELD(flickerDuration).FIELD(invincibilityDuration);
}

void HealthDamage::OnStart() {
    agent->Damage(damage.Value(), instigator.Value(), flickerDuration.Value(), invincibilityDuration.Value(), false);
    End();
}

std::string HealthDamage::InfoText() {
    return "(Health)" + AgentText() + "は" + instigator.Text() + "から" + damage.Text() + "のダメージを受ける";
}

ENGINE_TYPE(HealthKillOrRevive, ActionTask) {
    type.Annotate(
        EditorNames{TaskCategoryNames::Kelbot_Character, "Health 即死or蘇生", "即死または蘇生を適応します。"});
    type.FIELD(isPlayer).FIELD(isKill);
}

void HealthKillOrRevive::OnStart() {
    // Runs before the health's own Kill(). Only this path needs CharacterPhysics2D on the agent;
    // with isKill false, isPlayer has no effect.
    if (isKill && isPlayer) LevelManager::Instance()->KillPlayer(agent->RequireComponent<CharacterPhysics2D>());
    isKill ? agent->Kill() : agent->Revive();
    End();
}

std::string HealthKillOrRevive::InfoText() {
    return "(Health)" + AgentText() + "に<b>" + (isKill ? "即死" : "蘇生") + "</b>を実行";
}

ENGINE_TYPE(PermitCharacterAbility, ActionTask) {
    type.Annotate(EditorNames{TaskCategoryNames::Kelbot_Character,
                              "Permit Character Ability(キャラアビリティを許可・禁止)",
                              "キャラクターの指定アビリティ（機能）を許可・禁止にします。"});
    type.FIELD(characterAbility).FIELD(abilityPermitted).FIELD(abilityTypeName).FIELD(determinated);
}

// Compares the full type name exactly, namespace included, and the first matching component wins.
void PermitCharacterAbility::Determine() {
    // In place, not through a list: this runs inside a tick.
    CharacterAbility* found = nullptr;
    for (Component* component : OwnerObject().Components()) {
        auto* ability = dynamic_cast<CharacterAbility*>(component);
        if (ability && ability->GetType().fullName == abilityTypeName) {
            found = ability;
            break;
        }
    }
    characterAbility = Ref<CharacterAbility>(found);
    // Set even when nothing matched, so a miss is remembered as null and later runs warn again
    // without searching.
    determinated = true;
}

void PermitCharacterAbility::OnStart() {
    if (!determinated) Determine();
    if (CharacterAbility* ability = characterAbility.Value()) {
        ability->PermitAbility(abilityPermitted);
    } else {
        Log::Warning("Not Found Character Ability : " + abilityTypeName);
    }
    End();
}

std::string PermitCharacterAbility::InfoText() {
    if (!determinated && !HasOwner()) return "MIGGING REFERENCE";
    // Picked before Determine() runs: the first text shows abilityTypeName, later ones the held
    // ability.
    const std::string name = determinated ? HeldAbilityText() : abilityTypeName;
    if (!determinated) Determine();
    return "アビリティ：" + name + "を" + (abilityPermitted ? "許可" : "禁止");
}

std::string PermitCharacterAbility::HeldAbilityText() const {
    // None, wrong type and null are ruled out in turn, so Value() is dereferenced below only when
    // an ability is there.
    if (characterAbility.IsNone()) return "<color=red><b>|NONE|</b></color>";
    // A variable of another type is never linked.
    if (characterAbility.IsBound() && !characterAbility.IsLinked()) {
        return "<color=red><b>" + characterAbility.Text() + ":(TYPE_INVALID)</b></color>";
    }
    if (characterAbility.IsNull()) return "<color=red><b>|NULL|</b></color>";
    const std::string& name = characterAbility.Value()->GetType().name;
    return "<b>" + (name.empty() ? "|INVALID|" : name) + "</b>";
}

}  // namespace kelbot::tasks
