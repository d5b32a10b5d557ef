#pragma once

#include "core/contracts/face.hpp"
#include "util/prelude.hpp"

namespace kelbot {

class CharacterPhysics2D;

/// Turns a character's model to the left or the right, and tells the character. An immediate turn is a begin and
/// an end in a row.
class CharacterModelFacing : public Component {
public:
    enum class FacingMethod { None, RotateY, ScaleX };

    static void Describe(Type<CharacterModelFacing>& type);

    TurningState GetTurningState() const { return turningState; }
    /// The model does not move yet.
    void OnBeginTurning(Face faceTo);
    void OnEndTurning(Face faceTo);
    /// `ApplyTransform`, for callers by name.
    bool TransformFlipping();
    void ApplyTransform();
    void TellFacingToCharacter();
    /// +1 when the model is wanted the way it was drawn, else -1.
    float CalcTargetProgress() const { return wantToFace == defaultFace ? 1.f : -1.f; }
    /// Poses the model without telling the character.
    void EditorSetTurningImmediate(Face faceTo);

    Ref<CharacterPhysics2D> character;
    FacingMethod facingMethod = FacingMethod::RotateY;
    Ref<Transform> model;
    Face defaultFace = Face::Right;
    bool sendFacingToCharacterOnBeginTurning = true;
    bool sendFacingToCharacterOnEndTurning = true;
    Face wantToFace = Face::Right;
    TurningState turningState = TurningState::Right;
    Vector3 defaultLocalScale = Vector3::One;
    /// Applied on top of either orientation.
    Vector3 scale = Vector3::One;

private:
    void OnStart() override { CaptureDefaultScale(); }
    void CaptureDefaultScale();

    bool scaleCaptured = false;
};

}  // namespace kelbot
