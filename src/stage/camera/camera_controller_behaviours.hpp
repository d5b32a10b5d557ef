#pragma once

#include "stage/camera/camera_controller_blend_tree.hpp"

namespace kelbot {

/// Holds the camera at the start point for the first few frames.
class CameraControllerInitializeBehaviour : public CameraControllerBehaviour {
public:
    static void Describe(Type<CameraControllerInitializeBehaviour>& type);

    bool Initialized() const { return initialized; }
    Vector2 StartPosition() const { return startTransform->Position(); }
    void SetStartPosition(Vector2 position) { startTransform->SetPosition({position, startTransform->Position().z}); }

    void UpdateImmediate();
    void OnUpdate() override { --initializeFrames; }
    void OnLateUpdate() override;

    Ref<Transform> startTransform;
    int initializeFrames = 3;

private:
    bool initialized = false;
};

/// Trails the hero on a spring, inside the level's limits.
class CameraControllerFollowPlayerBehaviour : public CameraControllerBehaviour {
public:
    static void Describe(Type<CameraControllerFollowPlayerBehaviour>& type);

    void SaveTargetToCamera();
    /// Without smoothing or clamping.
    virtual void TeleportCameraToTarget();
    void OnUpdate() override;
    void OnLateUpdate() override;

    Ref<Transform> player;
    Vector2 lastTargetPosition;
    Vector2 currentVelocity;
    /// How far the hero must be from the camera for it to look ahead.
    float lookAheadTrigger = 0;
    float horizontalLookDistance = 0;
    Vector2 lookAheadPos;
    Vector2 cameraOffset;
    /// The spring's smoothing time, in seconds.
    float cameraSpeed = 0.2f;
    /// Units a second by which the look-ahead returns.
    float resetSpeed = 1;
    /// Half the view's height.
    float zoom = 7;
    Rect levelBounds;

private:
    Vector2 Target() const { return player->Position().XY() + lookAheadPos + cameraOffset; }
    Vector2 Follow();
};

/// Glides to the boss, zooms in, and glides back.
class CameraControllerBossIntroBehaviour : public CameraControllerBehaviour {
public:
    static void Describe(Type<CameraControllerBossIntroBehaviour>& type);

    void GetBehaviourWeight(float timeEllapsed, float& followPlayerWeight, float& bossIntroWeight);
    bool IsComplete(float timeEllapsed) const { return timeEllapsed > leapInTime + focusTime + leapOutTime; }
    void OnUpdate() override {}
    void OnLateUpdate() override;

    Ref<Transform> centerTransform;
    float leapInTime = 3;
    Curve leapInWeightCurve = Curve::EaseInOut(0, 0, 1, 1);
    float focusTime = 5;
    float leapOutTime = 3;
    Curve leapOutWeightCurve = Curve::EaseInOut(0, 1, 1, 0);
    float zoomTime = 5;
    float zoomDefault = 7;
    float zoomScale = 0.5f;
    Curve zoomInCurve = Curve::EaseInOut(0, 0, 1, 1);
    float lastTimeEllapsed = 0;

private:
    float BossWeight(float timeEllapsed) const;
};

/// An offset that changes sides every frame and fades out, also while the game is paused.
class CameraControllerShakeBehaviour : public CameraControllerBehaviour {
public:
    static void Describe(Type<CameraControllerShakeBehaviour>& type);

    void OnStart(CameraControllerBlendTree& node) override;
    void OnUpdate() override { timeRemain -= Time::UnscaledDelta(); }
    void OnLateUpdate() override;

    Vector2 vector;
    float timeLength = 1;
    float timeRemain = 0;
};

/// Gives no opinion, so the debug layer leaves the camera to whoever moves it by hand.
class CameraControllerEditorBehaviour : public CameraControllerBehaviour {
public:
    void OnUpdate() override {}
    void OnLateUpdate() override { BlendTree().result = {}; }
};

}  // namespace kelbot
