/*
 * Removes marked gimmicks when the debug flag disallows them, and switches a rollable body between
 * static and dynamic. The rollable listens to its event list only while enabled.
 */
#include "stage/gimmicks/stage_gimmick.hpp"

#include "core/switches/debug_flags.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "stage/conditions/conditional_events.hpp"

namespace kelbot {

ENGINE_SUBTYPE(StageGimmick);
ENGINE_SUBTYPE(StageGimmickSeesaw);

void StageGimmick::OnStart() {
    if (DebugFlags::Instance()->spawnStageGimmick() == Permission::Disallow) Destroy(GetObject(), 0.1f);
}

ENGINE_TYPE(StageGimmickRollable, Component) {
    type.FIELD(cachedRigidbody2D).FIELD(eventActionList).OPERATION(Freeze).OPERATION(Unfreeze);
}

void StageGimmickRollable::Freeze() { cachedRigidbody2D->SetBodyType(RigidbodyType2D::Static); }

void StageGimmickRollable::Unfreeze() { cachedRigidbody2D->SetBodyType(RigidbodyType2D::Dynamic); }

void StageGimmickRollable::OnEnable() {
    // Without a list nothing is subscribed, and the body changes only through direct calls.
    // Enabling applies no state by itself; the body keeps its type until an event comes.
    if (!eventActionList) return;
    eventActionList->onTrue.Add(this, &StageGimmickRollable::Unfreeze);
    eventActionList->onFalse.Add(this, &StageGimmickRollable::Freeze);
}

void StageGimmickRollable::OnDisable() {
    if (!eventActionList) return;
    // Undoes both subscriptions, or enabling again would add them a second time.
    eventActionList->onTrue.RemoveAll(this);
    eventActionList->onFalse.RemoveAll(this);
}

}  // namespace kelbot
