/*
 * Places the camera by a start point, a spring behind the hero, a boss intro or a shake. Each
 * behaviour writes a position, a view size, both or neither into its blend tree node. OnUpdate
 * advances counters and finds the hero, and OnLateUpdate then writes the result, so the two must
 * run in that order.
 */
#include "stage/camera/camera_controller_behaviours.hpp"

#include "engine/render/camera.hpp"
#include "player/hero/character_dodaz.hpp"
#include "stage/camera/kelbot_camera_controller.hpp"

namespace kelbot {
namespace {

std::optional<Vector2> PositionOf(const Transform* transform) {
    return transform ? std::optional(transform->Position().XY()) : std::nullopt;
}

}  // namespace

ENGINE_TYPE(CameraControllerInitializeBehaviour, CameraControllerBehaviour) {
    type.FIELD(startTransform).FIELD(initializeFrames);
}

// Runs both phases at once, so each call also uses up one of initializeFrames.
void CameraControllerInitializeBehaviour::UpdateImmediate() {
    OnUpdate();
    OnLateUpdate();
}

void CameraControllerInitializeBehaviour::OnLateUpdate() {
    BlendTree().result.position = PositionOf(startTransform);
    // From 3, the third OnUpdate reaches 0 and sets the flag, which nothing here clears. Without a
    // start point it is not set.
    if (startTransform && initializeFrames <= 0) initialized = true;
}

ENGINE_TYPE(CameraControllerFollowPlayerBehaviour, CameraControllerBehaviour) {
    type.FIELD(player).FIELD(lookAheadTrigger).FIELD(horizontalLookDistance).FIELD(cameraOffset);
    type.FIELD(cameraSpeed).FIELD(resetSpeed).FIELD(zoom);
}

void CameraControllerFollowPlayerBehaviour::SaveTargetToCamera() {
    lastTargetPosition = BlendTree().controller->targetCamera->GetTransform().Position();
}

void CameraControllerFollowPlayerBehaviour::TeleportCameraToTarget() {
    if (player) BlendTree().result.position = Target();
}

void CameraControllerFollowPlayerBehaviour::OnUpdate() {
    if (player) return;
    if (const CharacterDodaz* hero = CharacterDodaz::TryGetInstance()) player = &hero->GetTransform();
}

void CameraControllerFollowPlayerBehaviour::OnLateUpdate() {
    CameraControllerBlendTree& node = BlendTree();
    node.result.position = std::nullopt;
    // The old view size may stay in the result, since the weighted sum skips a child of weight 0.
    if (node.weight == 0) return SaveTargetToCamera();  // Following later resumes from wherever the camera is.

    levelBounds = node.controller->LevelBounds();
    // The clamped position is stored as well, so the next step of the spring starts inside the
    // limits.
    if (player) node.result.position = lastTargetPosition = Follow();
    node.result.orthographicSize = zoom;
}

Vector2 CameraControllerFollowPlayerBehaviour::Follow() {
    // The lead is measured from the last camera position. With a trigger of 1 and a distance of 2,
    // a hero at 5 and a camera at 3 give a look-ahead of +2; a hero at 3.5 lets it shrink towards
    // zero.
    const float lead = player->Position().x - lastTargetPosition.x;
    lookAheadPos = std::abs(lead) > lookAheadTrigger
                       ? Vector2(horizontalLookDistance * Math::Sign(lead), 0)
                       : Vector2::MoveTowards(lookAheadPos, Vector2::Zero, resetSpeed * Time::Delta());

    const Vector2 position =
        Vector2::SmoothDamp(lastTargetPosition, Target(), currentVelocity, cameraSpeed, Math::Infinity, Time::Delta());
    // A rectangle of zero size counts as no limits.
    if (levelBounds.Size() == Vector2::Zero) return position;
    return Vector2::Min(Vector2::Max(position, levelBounds.Min()), levelBounds.Max());
}

ENGINE_TYPE(CameraControllerBossIntroBehaviour, CameraControllerBehaviour) {
    type.FIELD(centerTransform).FIELD(leapInTime).FIELD(leapInWeightCurve).FIELD(focusTime).FIELD(leapOutTime);
    type.FIELD(leapOutWeightCurve).FIELD(zoomTime).FIELD(zoomDefault).FIELD(zoomScale).FIELD(zoomInCurve);
}

// Call this before OnLateUpdate, which takes its zoom time from here. The two weights add up to 1,
// even if a curve overshoots. With the default times and curves, 4 seconds gives the boss 1, and
// 9.5 seconds is halfway through the leap out and gives 0.5.
void CameraControllerBossIntroBehaviour::GetBehaviourWeight(float timeEllapsed, float& followPlayerWeight,
                                                            float& bossIntroWeight) {
    lastTimeEllapsed = timeEllapsed;
    bossIntroWeight = Math::Clamp01(BossWeight(timeEllapsed));
    followPlayerWeight = 1 - bossIntroWeight;
}

float CameraControllerBossIntroBehaviour::BossWeight(float timeEllapsed) const {
    if (timeEllapsed <= leapInTime) return leapInWeightCurve.Evaluate(timeEllapsed / leapInTime);
    if (timeEllapsed <= leapInTime + focusTime) return 1;
    if (IsComplete(timeEllapsed)) return 0;
    return leapOutWeightCurve.Evaluate((timeEllapsed - leapInTime - focusTime) / leapOutTime);
}

void CameraControllerBossIntroBehaviour::OnLateUpdate() {
    // The zoom has its own clock from the start of the intro: by default the size goes from 7 to
    // 3.5 in 5 seconds, then stays there through the leap out.
    const float zoomedIn = zoomInCurve.Evaluate(Math::Clamp01(lastTimeEllapsed / zoomTime));
    BlendTree().result = {PositionOf(centerTransform), Math::Lerp(zoomDefault, zoomDefault * zoomScale, zoomedIn)};
}

ENGINE_TYPE(CameraControllerShakeBehaviour, CameraControllerBehaviour) {
    type.FIELD(vector).FIELD(timeLength).FIELD(timeRemain);
}

// Starts at rest. To shake, set vector and both times; timeLength is the divisor of the fade.
void CameraControllerShakeBehaviour::OnStart(CameraControllerBlendTree& node) {
    CameraControllerBehaviour::OnStart(node);
    vector = Vector2::Zero;
    timeLength = timeRemain = 0;
}

void CameraControllerShakeBehaviour::OnLateUpdate() {
    BlendTree().result.position = std::nullopt;
    if (timeRemain <= 0) return;
    const float side = Time::FrameCount() % 2 == 0 ? 1 : -1;
    // With half the time left, a vector of (0.4, 0) gives 0.2 to one side and then to the other.
    BlendTree().result.position = vector * (timeRemain / timeLength * side);
}

ENGINE_SUBTYPE(CameraControllerEditorBehaviour);

}  // namespace kelbot
