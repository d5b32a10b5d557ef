/*
 * Checks in each fixed step whether the hero has a robot, and if not makes one from the chosen
 * template, places it and hands it the hero as owner. A respawn moves the existing robot and makes
 * no new one.
 */
#include "player/hero/character_dodaz_start_with_kelbot.hpp"

#include "core/switches/debug_flags.hpp"
#include "player/hero/character_dodaz.hpp"
#include "player/robot/character_kelbot.hpp"

namespace kelbot {

ENGINE_SUBTYPE(DavozStartPoint);

ENGINE_TYPE(CharacterDodazStartWithKelbot, CharacterDodazAbilitiy) {
    type.FIELD(kelbotPrefabs).FIELD(kelbotPrefab).FIELD(kelbot).FIELD(spawnOffset);
    type.OPERATION(SetKelbotInitialPosition);
}

void CharacterDodazStartWithKelbot::FixedProcessAbility() {
    const DebugFlags& flags = *DebugFlags::Instance();
    const int index = flags.davozSpawnTypeOverride() == Permission::Allow ? flags.davozSpawnType() : 0;
    // An index outside the list, negative ones included, selects no template, and then no robot is
    // made.
    kelbotPrefab = index >= 0 && index < std::ssize(kelbotPrefabs) ? kelbotPrefabs[index] : nullptr;
    // Remembering the rejected template keeps the error below from being logged again in each
    // step; choosing another template allows a new try.
    if (kelbot || !kelbotPrefab || kelbotPrefab == rejectedPrefab) return;

    const auto* original = kelbotPrefab->GetComponent<CharacterKelbot>();
    if (!original) {
        Log::Error(fmt::format("The robot template {} has no CharacterKelbot", kelbotPrefab->Name()), this);
        rejectedPrefab = kelbotPrefab;
        return;
    }
    kelbot = &Instantiate(*original);
    SetKelbotInitialPosition();
    kelbot->SetOwner(dodaz);
}

void CharacterDodazStartWithKelbot::SetKelbotInitialPosition() {
    if (!kelbot) return;
    const auto* startPoint = FindComponent<DavozStartPoint>();
    kelbot->GetTransform().SetPosition(startPoint ? startPoint->GetTransform().Position()
                                                  : GetTransform().Position() + Vector3(spawnOffset));
}

}  // namespace kelbot
