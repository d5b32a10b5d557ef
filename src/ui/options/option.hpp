#pragma once

#include "util/prelude.hpp"

namespace engine {
class Animator;
class Label;
class Scrollbar;
class Slider;
}  // namespace engine

namespace kelbot {

class CommonUIButton;
class OptionDialog;
class Other;

/// The options panel of the home screen and the pause menu. Volumes take effect while their sliders move, but they
/// and the throw type reach the save only through `Close`.
class Option : public Component {
public:
    /// The saved throw type: the robot flies against the stick, or along it.
    enum class RightStickType { PULL, PUSH };
    enum class OptionMenuType { HOME, GAME };

    /// A volume from 0 to 100, with its number and its two icons.
    struct OptionSlider {
        static void Describe(Type<OptionSlider>& type);

        void SetValue(int value);
        int Level() const;
        void Show(float value);
        void Destroy() { *this = {}; }

        Ref<Slider> m_slider;
        Ref<SceneObject> m_on, m_off;
        Ref<Label> m_Text;
    };

    static void Describe(Type<Option>& type);

    void In();
    /// Takes out the open page or, when there is none, the panel. It saves in either case.
    void Close();
    /// Runs when the close button is pressed. Disabling the panel forgets it.
    void SetCloseCallback(std::function<void()> callback) { m_optionCloseCallback = std::move(callback); }

    /// One of its pages is opening or closing. Only the end of that animation clears this.
    bool IsLock() const { return m_isLock; }
    void Lock() { m_isLock = true; }

    void OnClickOption();
    void OnClickAchievement();
    void ShowAchievementError();
    void OnClickAchievementErrorClose();
    void OnClick_Close();
    void OnClick_WebViewClose();
    void OnChangeThrow(RightStickType type);
    void OnChangeValue_BGMSlider(float value);
    void OnChangeValue_SESlider(float value);

    // Animation events. Despite their names, true locks the buttons.
    void _UnLock() { m_isLock = false; }
    void _OptionButtonEnabled(bool locked);
    void _OtherButtonEnabled(bool locked);
    void _OptionDialogButtonEnabled(bool locked);
    void _SliderReset();

    /// Opens the other page.
    Ref<CommonUIButton> optionButton;
    Ref<CommonUIButton> achieveButton;
    Ref<Animator> m_animator;
    /// The dialog that `Close` looks at.
    Ref<OptionDialog> m_dialog;
    Ref<Scrollbar> m_dialogScrollbar;
    Ref<SceneObject> m_other;
    /// The dialog whose close button the animation locks.
    Ref<OptionDialog> m_optionDialog;
    OptionSlider m_BGMSlider, m_SESlider;
    Ref<SceneObject> m_PullSelect, m_PushSelect;
    Ref<CommonUIButton> m_PullButton, m_PushButton;
    Ref<CommonUIButton> m_closeButton;
    OptionMenuType m_menuType = OptionMenuType::HOME;
    Ref<SceneObject> m_Base;
    /// Leave it unset for a web dialog that stays active: `Close` would take it for an open page.
    Ref<SceneObject> m_WebView;
    Ref<CommonUIButton> m_WebViewClose;
    Ref<SceneObject> m_ctrlIconAndroid, m_ctrlIconIOS;
    Ref<SceneObject> m_achievementError, m_language;
    Ref<Label> m_otherText, m_achievementText;

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnDestroy() override;

    void MenuTypeChange(OptionMenuType type);
    void ChangeThrow(RightStickType type);
    std::string_view ClosingTrigger() const;
    void SaveOption();
    void LockAndTrigger(std::string_view trigger);

    RightStickType m_stickType = RightStickType::PULL;
    Ref<Other> m_otherUI;
    std::function<void()> m_optionCloseCallback;
    bool m_isLock = false;
};

}  // namespace kelbot
