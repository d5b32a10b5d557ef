#pragma once

#include "util/prelude.hpp"

namespace engine {
class Animator;
class Image;
class Label;
class Sprite;
}  // namespace engine

namespace kelbot {

class CommonUIButton;
class StageListDatabase;

/// The game-over screen, which offers one revive an attempt for an advert, a restart, and the way home.
class GameOverUI : public Component {
public:
    static void Describe(Type<GameOverUI>& type);

    void Open();
    void Close();
    /// From `Open` until `Close`; in a revive, until play goes on.
    bool IsOpen() const { return opened || reviving; }

    void OnPressButtonRetry();
    void OnPressRestart();
    void OnPressButtonExit();
    void _OnPressYes();
    void _OnPressNo();
    /// The button of the windows that follow a skipped or failed advert. It restarts the stage.
    void _OnPressError();

    // The outcomes of the advert.
    void SuccessAds();
    void OpenSkipWindow() { OpenWindow("skipOpenTrigger"); }
    void OpenErrorWindow() { OpenWindow("errorOpenTrigger"); }

    Ref<Animator> animator;
    Ref<CommonUIButton> buttonRetry, buttonRestart, buttonExit;
    Ref<CommonUIButton> m_retryYes, m_retryNo, m_skipButton, m_errorButton;
    /// Swallows presses while an advert or a change of scene is under way.
    Ref<SceneObject> m_dialogFront;
    Asset<StageListDatabase> stageListDatabase;
    Ref<Image> m_GameOverImage;
    Asset<Sprite> m_GameOver_jp, m_GameOver_en;
    Ref<Label> m_retryText, m_restartText, m_exitText;
    Ref<Label> m_retryYesText, m_retryNoText, m_retryText1, m_retryText2;
    Ref<Label> m_retryErrorText, m_retryErrorYesText, m_retrySkipText, m_retrySkipYesText;

private:
    struct Binding {
        CommonUIButton* button;
        void (GameOverUI::*handler)();
    };

    void OnEnable() override;
    void OnDisable() override;

    /// Of the buttons that are present.
    std::vector<Binding> Bindings() const;
    void SetButtonsEnabled(bool enabled);
    void ShowWords();
    /// False when a main button has been pressed already.
    bool TakePress() { return !std::exchange(m_isButtonPress, true); }
    void EndAdvert();
    void OpenWindow(std::string_view trigger);
    void Restart();
    Routine CoRetry();
    Routine CoRestart();

    bool m_isButtonPress = false;
    bool opened = false;
    bool reviving = false;
};

}  // namespace kelbot
