/*
 * Plants or recalls one reusable marker and manages its charges. Input only notes a request, and
 * the fixed step recharges first and then acts on it. The late step reports the charges by message
 * each time, changed or not. The button is CallKelbotButton, which CharacterDodazCallKelbot reads
 * as well.
 */
#include "player/hero/character_dodaz_marker_deploy.hpp"

#include "character/actor/character_physics_2d.hpp"
#include "character/controller/vantor_controller_physics_2d.hpp"
#include "character/input/input_manager.hpp"
#include "core/contracts/dodaz_marker_charge_event_message.hpp"
#include "player/hero/character_dodaz.hpp"
#include "player/hero/kelbot_attract_marker.hpp"
#include "util/maths/bool_util.hpp"

namespace kelbot {

ENGINE_TYPE(CharacterDodazMarkerDeploy, CharacterDodazAbilitiy) {
    type.FIELD(markerPrefab).FIELD(marker).FIELD(doSwitchDeploy).FIELD(maxDeployChaging).FIELD(currentDeployCharging);
    type.FIELD(rechargeInterval).FIELD(rechargeTime).FIELD(rechargeProgress);
}

bool CharacterDodazMarkerDeploy::IsDeoloyingMarker() const { return marker && marker->IsAlive(); }

bool CharacterDodazMarkerDeploy::CanDeployMarker() const {
    // The link is tested first because characterPhysics2D() dereferences it.
    if (!dodaz || !characterPhysics2D()) return false;
    const VantorControllerPhysics2D* controller = characterPhysics2D()->controllerPhysics2d;
    return controller && controller->State.IsGrounded();
}

void CharacterDodazMarkerDeploy::HandleInput() {
    if (QFInput::StateOf(InputManager::Instance()->CallKelbotButton) != QFInput::ButtonStates::ButtonDown) return;
    // A press in the air or without a charge is dropped and not saved for later.
    if (CanDeployMarker() && currentDeployCharging > 0) doSwitchDeploy = true;
}

void CharacterDodazMarkerDeploy::FixedProcessAbility() {
    if (currentDeployCharging < maxDeployChaging) Recharge();
    if (BoolUtil::Trigger(doSwitchDeploy)) SwitchDeploy();
}

void CharacterDodazMarkerDeploy::Recharge() {
    rechargeTime += Time::FixedDelta();
    if (rechargeTime > rechargeInterval) {
        // The excess is carried over: with an interval of 10, a time of 10.02 leaves 0.02 for the
        // next charge. At the maximum it is reset, so no time is saved up.
        rechargeTime -= rechargeInterval;
        if (++currentDeployCharging >= maxDeployChaging) rechargeTime = 0;
    }
    rechargeProgress = Math::Clamp01(rechargeTime / rechargeInterval);
}

void CharacterDodazMarkerDeploy::SwitchDeploy() {
    if (!marker) {
        marker = &Instantiate(*markerPrefab);
        marker->SetOwner(dodaz);
        // A new marker starts out despawned, so the check below plants it instead of recalling it.
        marker->Despawn();
    }
    if (marker->IsAlive()) {
        // Recalling neither costs nor refunds a charge.
        marker->Despawn();
        return;
    }
    // TriggerDeployMarker compares this with the current frame.
    lastDeployedFrameCount = Time::FrameCount();
    marker->SetPosition(GetTransform().Position());
    marker->Initialization();
    marker->Spawn();
    --currentDeployCharging;
}

void CharacterDodazMarkerDeploy::LateProcessAbility() {
    DodazMarkerChargeEventMessage::Trigger(DodazMarkerChargeEventMessage::EventType::MarkerCharge,
                                           currentDeployCharging, maxDeployChaging, rechargeProgress);
}

}  // namespace kelbot
