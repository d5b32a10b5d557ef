#pragma once

#include "core/adverts/ads_manager.hpp"
#include "core/contracts/total_rating.hpp"
#include "core/sound/sound_index.hpp"

namespace engine {
class Animator;
class Image;
class RichLabel;
class Sprite;
}  // namespace engine

namespace kelbot {

class CommonUIButton;

/// The window before a stage: start plainly, or watch an advert for one of three items.
class AdsItemUI : public Component {
public:
    static void Describe(Type<AdsItemUI>& type);

    /// Fills in the texts and binds the buttons.
    void Initialize();
    /// For the stage in the per-run data, whose record is rated `rate`. `start` is given `index` once the player
    /// has chosen.
    void OpenAdsItemWindow(int index, std::function<void(int)> start, TotalRating rate);
    /// The window is open and waiting for a choice.
    bool Enable() const { return m_isEnable; }

    Ref<Animator> m_animator;
    Ref<RichLabel> m_title, m_info, m_info2;
    Ref<RichLabel> m_lifeplusBtnName, m_timeplusBtnName, m_bombBtnName, m_noneBtnName;
    Ref<RichLabel> m_lifeplusName2, m_timeplusName2, m_bombName2;
    Ref<RichLabel> m_lifeplusDiscription, m_timeplusDiscription, m_bombDiscription;
    Ref<RichLabel> m_skipText, m_skipButtonText, m_errorText, m_errorButtonText;
    Ref<CommonUIButton> m_closeButton, m_infoButton, m_startButton, m_lifeplusButton, m_timeplusButton, m_bombButton;
    Ref<CommonUIButton> m_discriptionCloseButton, m_skipYesButton, m_errorYesButton;
    /// Takes the place of `m_buttonListBase` in a build without adverts.
    Ref<CommonUIButton> m_startButtonNonAd;
    Ref<SceneObject> m_buttonListBase;
    /// The "recommended" badges, and their picture in Japanese and in every other language.
    Ref<Image> m_lifeplusOsusume, m_timeplusOsusume, m_bombOsusume;
    Asset<Sprite> m_osusume_jp, m_osusume_en;

private:
    using Reward = AdsManager::REWARD_TYPE;

    void FillTexts();
    void BindButtons();
    std::string NextRatingText() const;
    void ShowRecommendation();

    /// Takes a press if the window is waiting for one, and then stops waiting.
    bool Accept(SoundIndex sound, std::string_view trigger);
    void OnClickClose();
    void OnClickStart();
    void OnClickItem(Reward item);
    void OnClickInfo();
    void OnClickDiscriptionClose();
    void StartAfterNotice(std::string_view trigger);

    void OnRewardEarned();
    void OnAdvertSkipped() { OnRewardLost("AdsSkipIn"); }
    void OnAdvertFailed() { OnRewardLost("AdsErrorIn"); }
    void OnRewardLost(std::string_view noticeTrigger);
    void GameStart();

    int m_stageIndex = 0;
    std::function<void(int)> m_stageStartAction;
    TotalRating m_rate = TotalRating::Amazing;
    bool m_isEnable = false;
    bool m_isDiscriptionEnable = false;
};

}  // namespace kelbot
