/*
 * Shows a speech balloon made of one frame sprite and one icon sprite, and keeps it inside the
 * camera's view. Open and Close hand an animation to a small state machine, which cross-fades to
 * it, waits, returns to None and then runs a finishing action. Each frame advances that machine,
 * then applies the alpha and the position. A marker object created at the start remembers where
 * the balloon belongs.
 */
#include "character/balloon/hukidasi.hpp"

#include "core/state_machine/state_machine_owner_util.hpp"
#include "engine/animation/animator.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "stage/camera/kelbot_camera_controller.hpp"

namespace kelbot {

namespace {

/// In lengths of the state being left.
constexpr float CrossFadeDuration = 0.1f;

/// Activates the sprite at `shown` alone. An index that the list does not have shows none.
void ShowOnly(const std::vector<Ref<SpriteRenderer>>& sprites, int shown) {
    // Everything is hidden first and one sprite shown afterwards, so the previous choice need not
    // be known. Empty slots are skipped.
    for (SpriteRenderer* sprite : sprites) {
        if (sprite) sprite->GetObject().SetActive(false);
    }
    if (shown >= 0 && shown < std::ssize(sprites) && sprites[shown]) sprites[shown]->GetObject().SetActive(true);
}

std::string NameAt(std::initializer_list<const char*> names, int index) {
    return index >= 0 && index < std::ssize(names) ? names.begin()[index] : "";
}

}  // namespace

ENGINE_ENUM(Hukidasi::Frame, Blue, Yellow, Red, None);
ENGINE_ENUM(Hukidasi::Icon, Damage, Death, Delight, Davoz, Smile, Surprise, None, Start, Goal);

ENGINE_TYPE(Hukidasi, Component) {
    type.FIELD(m_alpha).FIELD(m_ap_ro_fukidashis).FIELD(m_ap_ro_icons).FIELD(m_FrameObject).FIELD(m_IconPoint);
    type.FIELD(m_IconObject).FIELD(m_Frame).FIELD(m_Icon).FIELD(model).OPERATION(Open).OPERATION(Close);
}

// Must run before Play, because entering the cross-fade reaches the animator through the owner
// stored here.
void Hukidasi::AnimationSequence::Initialize(Hukidasi& owner) {
    using StateMachineOwnerUtil::AddState;
    hukidasi = &owner;
    fsmOwner.Clear();
    AddState(fsmOwner, StateID::None, this, nullptr, nullptr, nullptr);
    AddState(fsmOwner, StateID::CrossFade, this, &AnimationSequence::EnterCrossFade,
             &AnimationSequence::ExecuteCrossFade, nullptr);
    AddState(fsmOwner, StateID::Callback, this, &AnimationSequence::EnterCallback, nullptr, nullptr);
    fsmOwner.Start(StateID::None, false);
}

void Hukidasi::AnimationSequence::Play(const char* name, float seconds, std::function<void()> finish) {
    animName = name;
    waitForSeconds = seconds;
    onFinish = std::move(finish);
    // The change comes last, since the cross-fade state works from the fields set above.
    fsmOwner.ChangeState(StateID::CrossFade);
}

void Hukidasi::AnimationSequence::EnterCrossFade() { hukidasi->Animator()->CrossFade(animName, CrossFadeDuration); }

void Hukidasi::AnimationSequence::ExecuteCrossFade() {
    // The test precedes the subtraction, so the action waits for a later frame. With 0.05 seconds
    // and frames of 0.02 the rest goes 0.03, 0.01, -0.01, and the fourth call moves on. Even a
    // wait of 0 uses up one call before that.
    if (waitForSeconds < 0) {
        fsmOwner.ChangeState(StateID::Callback);
    } else {
        waitForSeconds -= Time::Delta();
    }
}

void Hukidasi::AnimationSequence::EnterCallback() {
    // Going to None before the action runs lets the action start another animation. In the
    // opposite order this change would cancel the one just started.
    fsmOwner.ChangeState(StateID::None);
    // A copy, because the action may play the next animation and so replace itself.
    if (const std::function<void()> finish = onFinish) finish();
}

std::string Hukidasi::FrameName(Frame frame) { return NameAt({"青", "黄", "赤"}, static_cast<int>(frame)); }

std::string Hukidasi::IconName(Icon icon) {
    // The entries follow the order of the icons, so the slot for None has to stay to keep the
    // start and goal names in place.
    return NameAt({"ダメージ", "死亡", "喜び", "ダヴォズ", "笑い", "驚き", "", "スタート", "ゴール"},
                  static_cast<int>(icon));
}

void Hukidasi::OnStart() {
    // The marker gets the same parent and local position as the balloon. It follows the parent but
    // not the balloon's own shifts, so it still gives the home position after the balloon has been
    // pushed to the edge of the view.
    m_startHukidasiPosition = &SceneObject::Create("Hukidasi Start Position", GetObject().Parent());
    m_startHukidasiPosition->GetTransform().SetLocalPosition(GetTransform().LocalPosition());
    Close();
}

void Hukidasi::OnFrame() {
    // The sequence goes first, so that whatever its finishing action changes is picked up by the
    // alpha and position steps in the same frame.
    animationSequence.Execute();
    ApplyAlpha();
    UpdatePosition();
}

void Hukidasi::Open(Frame frame, Icon icon, float waitForSeconds, bool isClose) {
    // A request is dropped, not queued, while an animation plays. It is also dropped if both frame
    // and icon are already current; a change in just one of them is enough to go ahead.
    if (animationSequence.IsPlaying() || (frame == m_Frame && icon == m_Icon)) return;
    isClosing = isClose;
    Show(frame, icon);
    animationSequence.Play(HUKIDASI_IN, waitForSeconds, cachedDelegateOpenEndCallback);
}

void Hukidasi::Close() {
    // Also ignored while another animation plays, so a caller cannot cut an opening short with it.
    if (!animationSequence.IsPlaying()) animationSequence.Play(HUKIDASI_OUT, 0, cachedDelegateCloseEndCallback);
}

void Hukidasi::Show(Frame frame, Icon icon) {
    m_Frame = frame;
    m_Icon = icon;
    ShowOnly(m_ap_ro_fukidashis, frame == Frame::None ? -1 : static_cast<int>(frame));
    // None needs its own test because it is not the last icon, and its value could otherwise
    // select a slot in the list.
    ShowOnly(m_ap_ro_icons, icon == Icon::None ? -1 : static_cast<int>(icon));
}

void Hukidasi::ApplyAlpha() {
    for (const auto* sprites : {&m_ap_ro_fukidashis, &m_ap_ro_icons}) {
        for (SpriteRenderer* sprite : *sprites) {
            // Written to hidden sprites too, so one that is shown later already has the current
            // alpha.
            if (sprite) sprite->color.a = m_alpha;
        }
    }
}

void Hukidasi::UpdatePosition() {
    // Without both icon objects the whole step is skipped, including the fitting to the view
    // below.
    if (!m_IconPoint || !m_IconObject) return;
    m_IconObject->GetTransform().SetPosition(m_IconPoint->GetTransform().Position());

    if (!IsCameraVisibleRect()) {
        const Vector3 home = m_startHukidasiPosition->GetTransform().Position();
        // The view has a value here, because IsCameraVisibleRect answers true when there is none.
        const Rect view = *VisibleRect();
        // Clamps the home position, not the current one, so the balloon slides along the edge as
        // the camera moves. With a home x of 12 and a right edge of 10 it sits at 10; z is kept.
        SetPosition(
            {Math::Clamp(home.x, view.XMin(), view.XMax()), Math::Clamp(home.y, view.YMin(), view.YMax()), home.z});
        isCameraRectOver = true;
    } else if (std::exchange(isCameraRectOver, false)) {
        SetPosition(m_startHukidasiPosition->GetTransform().Position());
    }
}

bool Hukidasi::IsCameraVisibleRect() {
    const std::optional<Rect> view = VisibleRect();
    // The marker is tested, not the balloon, which would count as visible as soon as it had been
    // clamped. No camera or no marker counts as visible, so nothing is moved.
    return !view || !m_startHukidasiPosition || view->Contains(m_startHukidasiPosition->GetTransform().Position());
}

std::optional<Rect> Hukidasi::VisibleRect() {
    if (!CameraController()) return std::nullopt;
    return m_cameraController->GetVisibleRect();
}

Ref<KelbotCameraController> Hukidasi::CameraController() {
    // Looked up on first use, and again on each call until a camera controller is found.
    if (!m_cameraController) m_cameraController = FindComponent<KelbotCameraController>();
    return m_cameraController;
}

Ref<Animator> Hukidasi::Animator() {
    // The type is qualified because this method's name hides it inside the class.
    if (!m_animator) m_animator = GetComponent<engine::Animator>();
    return m_animator;
}

Quaternion Hukidasi::Rotation() const {
    // The rotation is that of the frame object alone; without one it reads as identity and setting
    // it does nothing.
    return m_FrameObject ? m_FrameObject->GetTransform().Rotation() : Quaternion::Identity;
}

void Hukidasi::SetRotation(Quaternion rotation) {
    if (m_FrameObject) m_FrameObject->GetTransform().SetRotation(rotation);
}

}  // namespace kelbot
