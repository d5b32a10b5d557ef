/*
 * Turns a character's model by rotating or mirroring it and reports the new side to the character.
 * OnBeginTurning records the wanted face and a turning state, and OnEndTurning then poses the
 * model and marks the turn complete. Each reports to the character only if its own flag is set.
 */
#include "character/animation/character_model_facing.hpp"

#include "character/actor/character_physics_2d.hpp"
#include "character/animation/face_util.hpp"

namespace kelbot {

ENGINE_ENUM(CharacterModelFacing::FacingMethod, None, RotateY, ScaleX);

ENGINE_TYPE(CharacterModelFacing, Component) {
    type.FIELD(character).FIELD(facingMethod).FIELD(model).FIELD(defaultFace);
    type.FIELD(sendFacingToCharacterOnBeginTurning).FIELD(sendFacingToCharacterOnEndTurning);
    type.FIELD(wantToFace).FIELD(turningState).FIELD(defaultLocalScale).FIELD(scale);
    type.OPERATION(OnBeginTurning).OPERATION(OnEndTurning).OPERATION(TransformFlipping).OPERATION(ApplyTransform);
    type.OPERATION(TellFacingToCharacter).OPERATION(GetTurningState);
}

void CharacterModelFacing::CaptureDefaultScale() {
    // Only the first call reads the model. A later one could pick up a scale that ApplyTransform
    // has already mirrored or multiplied.
    if (!std::exchange(scaleCaptured, true)) defaultLocalScale = model->LocalScale();
}

void CharacterModelFacing::OnBeginTurning(Face faceTo) {
    wantToFace = faceTo;
    turningState = FaceUtil::ToTurningStateTurning(faceTo);
    if (sendFacingToCharacterOnBeginTurning) TellFacingToCharacter();
}

void CharacterModelFacing::OnEndTurning(Face faceTo) {
    EditorSetTurningImmediate(faceTo);
    if (sendFacingToCharacterOnEndTurning) TellFacingToCharacter();
}

void CharacterModelFacing::EditorSetTurningImmediate(Face faceTo) {
    // The wanted face has to be set first, because ApplyTransform derives the pose from it.
    wantToFace = faceTo;
    ApplyTransform();
    turningState = FaceUtil::ToTurningStateComplete(faceTo);
}

bool CharacterModelFacing::TransformFlipping() {
    ApplyTransform();
    return true;
}

void CharacterModelFacing::ApplyTransform() {
    // An ability that starts first may turn the model before this component's own start.
    CaptureDefaultScale();
    const float progress = CalcTargetProgress();
    Vector3 baseScale = defaultLocalScale;
    // A default scale of (2, 2, 2) becomes (-2, 2, 2) for the face opposite to the default.
    if (facingMethod == FacingMethod::ScaleX) baseScale.x *= progress;
    if (facingMethod == FacingMethod::RotateY) {
        // A progress of 1 gives 0 degrees and -1 gives 180, so the model is turned half round
        // about Y.
        model->SetLocalEulerAngles({0, 180 * Math::InverseLerp(1, -1, progress), 0});
    }
    // Built from the captured scale instead of the current one, so repeated calls do not
    // accumulate.
    model->SetLocalScale(baseScale * scale);
}

void CharacterModelFacing::TellFacingToCharacter() { character->SetIsFacingRight(wantToFace == Face::Right); }

}  // namespace kelbot
