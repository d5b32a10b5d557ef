/*
 * Runs the options panel, both at home and during a game. `OnEnable` attaches the listeners and
 * `OnStart` loads the saved settings into the controls. Slider moves reach the sound manager at
 * once, but nothing is stored until `Close` calls `SaveOption`. Pages are opened and closed
 * through animator triggers, whose names must match those in the animator.
 */
#include "ui/options/option.hpp"

#include "core/achievements/kelbot_achivement_manager.hpp"
#include "core/save/kelbot_save.hpp"
#include "core/sound/kelbot_sound_manager.hpp"
#include "engine/animation/animator.hpp"
#include "engine/widgets/label.hpp"
#include "engine/widgets/scrollbar.hpp"
#include "engine/widgets/slider.hpp"
#include "ui/kit/guarded_call.hpp"
#include "ui/kit/screen_helpers.hpp"
#include "ui/kit/words.hpp"
#include "ui/options/option_dialog.hpp"
#include "ui/options/other.hpp"
#include "ui/title/kelbot_web_view.hpp"

namespace kelbot {

using namespace screens;

namespace {

/// At home the panel moves up, to make room for the two buttons below it.
constexpr float kHomeLift = 103;

bool IsOpen(const Ref<SceneObject>& page) { return page && page->ActiveSelf(); }

}  // namespace

ENGINE_ENUM(Option::RightStickType, PULL, PUSH);
ENGINE_ENUM(Option::OptionMenuType, HOME, GAME);

ENGINE_TYPE(Option::OptionSlider) { type.FIELD(m_slider).FIELD(m_on).FIELD(m_off).FIELD(m_Text); }

ENGINE_TYPE(Option, Component) {
    type.FIELD(optionButton).FIELD(achieveButton).FIELD(m_animator).FIELD(m_dialog).FIELD(m_dialogScrollbar);
    type.FIELD(m_other).FIELD(m_optionDialog).FIELD(m_BGMSlider).FIELD(m_SESlider);
    type.FIELD(m_PullSelect).FIELD(m_PushSelect).FIELD(m_PullButton).FIELD(m_PushButton).FIELD(m_closeButton);
    type.FIELD(m_menuType).FIELD(m_Base).FIELD(m_WebView).FIELD(m_WebViewClose);
    type.FIELD(m_ctrlIconAndroid).FIELD(m_ctrlIconIOS).FIELD(m_achievementError).FIELD(m_language);
    type.FIELD(m_otherText).FIELD(m_achievementText).READABLE(m_stickType).READABLE(m_isLock);
    type.OPERATION(OnClickAchievementErrorClose).OPERATION(OnClick_WebViewClose);
    type.OPERATION(_UnLock).OPERATION(_SliderReset);
    type.OPERATION(_OptionButtonEnabled).OPERATION(_OtherButtonEnabled).OPERATION(_OptionDialogButtonEnabled);
}

void Option::OptionSlider::SetValue(int value) { m_slider->SetValue(static_cast<float>(value)); }

int Option::OptionSlider::Level() const { return Math::ToInt(m_slider->Value()); }

// Level 0 counts as off: it shows "0" with `m_off` in place of `m_on`.
void Option::OptionSlider::Show(float value) {
    m_Text->text = std::to_string(Math::ToInt(value));
    m_on->SetActive(value != 0);
    m_off->SetActive(value == 0);
}

// Lifecycle

void Option::OnEnable() {
    optionButton->GetAction().Add(this, &Option::OnClickOption);
    achieveButton->GetAction().Add(this, &Option::OnClickAchievement);
    m_closeButton->GetAction().Add(this, &Option::OnClick_Close);
    m_BGMSlider.m_slider->onValueChanged.Add(this, &Option::OnChangeValue_BGMSlider);
    m_SESlider.m_slider->onValueChanged.Add(this, &Option::OnChangeValue_SESlider);
    // Lambdas supply the stick type, since the button's action passes no argument.
    m_PullButton->GetAction().Add(this, [this] { OnChangeThrow(RightStickType::PULL); });
    m_PushButton->GetAction().Add(this, [this] { OnChangeThrow(RightStickType::PUSH); });
    // Filled at each enabling, so the labels pick up a language changed while the panel was
    // disabled.
    Words::Show(m_otherText, WordTag::Tag::OTHER_BUTTON);
    Words::Show(m_achievementText, WordTag::Tag::ACHIEVEMENT_BUTTON);
}

void Option::OnStart() {
    const SaveSystemData& saved = KelbotSave::Instance()->SystemData();
    m_BGMSlider.SetValue(saved.BgmVolumeLevel());
    m_SESlider.SetValue(saved.SfxVolumeLevel());
    // Not `OnChangeThrow`, which would play the selection sound while loading.
    ChangeThrow(static_cast<RightStickType>(saved.ThrowType()));
    MenuTypeChange(m_menuType);
    // Lets the panel animate even while game time is stopped.
    m_animator->SetUnscaledTime(true);
    m_ctrlIconAndroid->SetActive(true);
    m_ctrlIconIOS->SetActive(false);
    if (m_other) m_otherUI = m_other->GetComponent<Other>();
}

void Option::OnDisable() {
    // Clears whole listener lists, so the lambdas need no handle for removal. `Unbind` and the
    // test below allow for widgets destroyed before this panel.
    for (const auto& button : {optionButton, achieveButton, m_closeButton, m_PullButton, m_PushButton}) Unbind(button);
    for (const Ref<Slider>& slider : {m_BGMSlider.m_slider, m_SESlider.m_slider}) {
        if (slider) slider->onValueChanged.Clear();
    }
    // Whoever set the callback has to set it again after the panel was disabled.
    m_optionCloseCallback = nullptr;
}

void Option::OnDestroy() {
    m_BGMSlider.Destroy();
    m_SESlider.Destroy();
    m_optionCloseCallback = nullptr;
}

// At home the option and achievement buttons show and the close button is hidden; in a game it is
// the other way round. Any other type changes nothing.
void Option::MenuTypeChange(OptionMenuType type) {
    const bool atHome = type == OptionMenuType::HOME;
    if (!atHome && type != OptionMenuType::GAME) return;
    Transform& base = m_Base->GetTransform();
    base.SetLocalPosition({base.LocalPosition().x, atHome ? kHomeLift : 0, 0});
    optionButton->GetObject().SetActive(atHome);
    achieveButton->GetObject().SetActive(atHome);
    m_closeButton->GetObject().SetActive(!atHome);
}

// The settings

void Option::OnChangeValue_BGMSlider(float value) {
    m_BGMSlider.Show(value);
    KelbotSoundManager::Instance()->SetBGMVolume(Math::ToInt(value));
}

void Option::OnChangeValue_SESlider(float value) {
    m_SESlider.Show(value);
    KelbotSoundManager::Instance()->SetSEVolume(Math::ToInt(value));
}

void Option::OnChangeThrow(RightStickType type) {
    PlaySE(SoundIndex::SE_SELECT);
    ChangeThrow(type);
}

void Option::ChangeThrow(RightStickType type) {
    // Stored before the check, so an unknown number from the save leaves both marks as they are
    // and is written back by `SaveOption`.
    m_stickType = type;
    if (type != RightStickType::PULL && type != RightStickType::PUSH) return;
    m_PullSelect->SetActive(type == RightStickType::PULL);
    m_PushSelect->SetActive(type == RightStickType::PUSH);
}

void Option::SaveOption() {
    KelbotSave& save = *KelbotSave::Instance();
    SaveSystemData& options = save.SystemData();
    options.SetBgmVolumeLevel(m_BGMSlider.Level());
    options.SetSfxVolumeLevel(m_SESlider.Level());
    options.SetThrowType(static_cast<int>(m_stickType));
    save.AllSave();
    // Applies the levels as the save data now gives them, not as the sliders do.
    KelbotSoundManager::Instance()->SetSEVolume(options.SfxVolumeLevel());
    KelbotSoundManager::Instance()->SetBGMVolume(options.BgmVolumeLevel());
}

// Opening and closing

void Option::In() { m_animator->SetTrigger("OptionIn"); }

// The callback runs before `Close`, so it sees the save data without the changes made here, and
// any page it opens or closes affects the trigger chosen.
void Option::OnClick_Close() {
    PlaySE(SoundIndex::SE_CROSS_BUTTON);
    // A copy, since the callback may replace itself.
    if (const std::function<void()> callback = m_optionCloseCallback) callback();
    Close();
}

void Option::Close() {
    // Chosen by what is open now. The settings are saved whichever page that is.
    m_animator->SetTrigger(ClosingTrigger());
    SaveOption();
}

// The first open page wins, so with both the dialog and `m_other` open the answer is "DialogOut".
// The web view, error and language pages may be absent and then count as closed.
std::string_view Option::ClosingTrigger() const {
    if (m_dialog->IsActiveAndEnabled()) return "DialogOut";
    if (m_other->ActiveSelf()) return "OtherOut";
    if (IsOpen(m_WebView)) return "WebviewOut";
    if (IsOpen(m_achievementError)) return "AchievementErrorOut";
    if (IsOpen(m_language)) return "LanguageOut";
    return "OptionOut";
}

// The pages

void Option::LockAndTrigger(std::string_view trigger) {
    Lock();
    if (m_animator) m_animator->SetTrigger(trigger);
}

void Option::OnClickOption() {
    PlaySE(SoundIndex::SE_DECIDE);
    LockAndTrigger("Other_IN");
    // True means locked: both buttons stop responding, so a second click cannot restart the
    // transition.
    _OptionButtonEnabled(true);
}

void Option::OnClickAchievement() {
    PlaySE(SoundIndex::SE_DECIDE);
    // The error page opens only if the manager calls back; this method itself shows nothing on the
    // panel.
    KelbotAchivementManager::Instance()->ShowAchievement(GuardedCall(this, &Option::ShowAchievementError));
}

void Option::ShowAchievementError() {
    PlaySE(SoundIndex::SE_CROSS_BUTTON);
    LockAndTrigger("AchievementError_IN");
}

void Option::OnClickAchievementErrorClose() {
    PlaySE(SoundIndex::SE_CROSS_BUTTON);
    LockAndTrigger("AchievementError_OUT");
}

void Option::OnClick_WebViewClose() {
    LockAndTrigger("Webview_Out");
    // Without the page or its web view component, only the animation runs.
    if (KelbotWebView* view = m_WebView ? m_WebView->GetComponent<KelbotWebView>() : nullptr) view->Close();
}

// The argument is the lock, not the enabled state, despite the name: true disables. The two
// methods below invert theirs in the same way.
void Option::_OptionButtonEnabled(bool locked) {
    optionButton->SetEnabled(!locked);
    achieveButton->SetEnabled(!locked);
}

void Option::_OtherButtonEnabled(bool locked) {
    // `m_otherUI` is found in `OnStart`; until then, or without that component, the call does
    // nothing.
    if (m_otherUI) m_otherUI->ButtonEnabled(!locked);
}

void Option::_OptionDialogButtonEnabled(bool locked) {
    if (m_optionDialog) m_optionDialog->ButtonEnabled(!locked);
}

void Option::_SliderReset() { m_dialogScrollbar->SetValue(1); }

}  // namespace kelbot
