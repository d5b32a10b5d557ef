#pragma once

#include "core/state_machine/state_machine_owner.hpp"
#include "util/prelude.hpp"

namespace engine {
class Animator;
class SpriteRenderer;
}  // namespace engine

namespace kelbot {

class KelbotCameraController;

/// A speech balloon that shows one emotion, and slides along the edge of the view when its character leaves it.
/// A call made while it is opening, waiting or closing is dropped.
class Hukidasi : public Component {
public:
    enum class Frame { Blue, Yellow, Red, None };
    enum class Icon { Damage, Death, Delight, Davoz, Smile, Surprise, None, Start, Goal };

    /// Cross-fades to a state, waits, and calls back.
    class AnimationSequence {
    public:
        enum class StateID { None, CrossFade, Callback };

        void Initialize(Hukidasi& owner);
        void Play(const char* name, float seconds, std::function<void()> finish);
        bool IsPlaying() const { return !fsmOwner.IsCurrentState(StateID::None); }
        void Execute() { fsmOwner.Execute(); }

    private:
        void EnterCrossFade();
        void ExecuteCrossFade();
        void EnterCallback();

        Hukidasi* hukidasi = nullptr;
        StateMachineOwner<StateID> fsmOwner;
        std::string animName;
        float waitForSeconds = 0;
        std::function<void()> onFinish;
    };

    static constexpr const char* HUKIDASI_IN = "in";
    static constexpr const char* HUKIDASI_OUT = "out";

    static void Describe(Type<Hukidasi>& type);
    /// Display names; empty for `None` and for unknown values.
    static std::string FrameName(Frame frame);
    static std::string IconName(Icon icon);

    /// Also dropped when that frame and icon are shown already. With `isClose` it closes after the wait.
    void Open(Frame frame, Icon icon, float waitForSeconds, bool isClose);
    void Close();
    void UpdatePosition();
    void UpdateDirection(Vector3) { UpdatePosition(); }

    /// Whether the balloon's home spot is in view; true too when there is no camera to ask.
    bool IsCameraVisibleRect();
    Vector3 Position() const { return model->Position(); }
    void SetPosition(Vector3 position) { model->SetPosition(position); }
    Quaternion Rotation() const;
    void SetRotation(Quaternion rotation);
    Ref<engine::Animator> Animator();
    Ref<KelbotCameraController> CameraController();

    float m_alpha = 1;
    /// By `Frame`.
    std::vector<Ref<SpriteRenderer>> m_ap_ro_fukidashis;
    /// By `Icon`; the slot of `None` is empty.
    std::vector<Ref<SpriteRenderer>> m_ap_ro_icons;
    Ref<SceneObject> m_FrameObject;
    Ref<SceneObject> m_IconPoint;
    Ref<SceneObject> m_IconObject;
    Frame m_Frame = Frame::None;
    Icon m_Icon = Icon::None;
    Ref<Transform> model;

private:
    void OnCreate() override { animationSequence.Initialize(*this); }
    void OnStart() override;
    void OnFrame() override;

    void Show(Frame frame, Icon icon);
    void ApplyAlpha();
    std::optional<Rect> VisibleRect();

    Ref<engine::Animator> m_animator;
    Ref<KelbotCameraController> m_cameraController;
    Ref<SceneObject> m_startHukidasiPosition;
    AnimationSequence animationSequence;
    std::function<void()> cachedDelegateOpenEndCallback = [this] {
        if (isClosing) Close();
    };
    std::function<void()> cachedDelegateCloseEndCallback = [this] { Show(Frame::None, Icon::None); };
    bool isClosing = false;
    bool isCameraRectOver = false;
};

}  // namespace kelbot
