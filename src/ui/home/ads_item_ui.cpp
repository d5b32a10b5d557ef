/*
 * Runs the window before a stage, from its opening to the call that starts the stage.
 * OpenAdsItemWindow stores the stage, the start callback and the rating, and arms m_isEnable;
 * Accept uses that flag up, so one press counts until it is armed again. Choosing an item stores
 * its reward type and shows an advert. Earning the reward leads straight to GameStart, while a
 * skipped or failed advert clears the reward and shows a notice, whose button starts the stage
 * without an item.
 */
#include "ui/home/ads_item_ui.hpp"

#include "core/analytics/kelbot_analytics.hpp"
#include "core/run/temp_data.hpp"
#include "core/score/result_score_data.hpp"
#include "engine/animation/animator.hpp"
#include "engine/render/sprite.hpp"
#include "engine/widgets/image.hpp"
#include "engine/widgets/label.hpp"
#include "ui/kit/guarded_call.hpp"
#include "ui/kit/screen_helpers.hpp"
#include "ui/kit/words.hpp"

namespace kelbot {

using namespace screens;

ENGINE_TYPE(AdsItemUI, Component) {
    type.FIELD(m_animator).FIELD(m_title).FIELD(m_info).FIELD(m_info2);
    type.FIELD(m_lifeplusBtnName).FIELD(m_timeplusBtnName).FIELD(m_bombBtnName).FIELD(m_noneBtnName);
    type.FIELD(m_lifeplusName2).FIELD(m_timeplusName2).FIELD(m_bombName2);
    type.FIELD(m_lifeplusDiscription).FIELD(m_timeplusDiscription).FIELD(m_bombDiscription);
    type.FIELD(m_skipText).FIELD(m_skipButtonText).FIELD(m_errorText).FIELD(m_errorButtonText);
    type.FIELD(m_closeButton).FIELD(m_infoButton).FIELD(m_startButton).FIELD(m_startButtonNonAd);
    type.FIELD(m_lifeplusButton).FIELD(m_timeplusButton).FIELD(m_bombButton).FIELD(m_buttonListBase);
    type.FIELD(m_discriptionCloseButton).FIELD(m_skipYesButton).FIELD(m_errorYesButton);
    type.FIELD(m_lifeplusOsusume).FIELD(m_timeplusOsusume).FIELD(m_bombOsusume).FIELD(m_osusume_jp).FIELD(m_osusume_en);
}

void AdsItemUI::Initialize() {
    FillTexts();
    BindButtons();
    // The picture is chosen here and not on opening, so a change of language shows once Initialize
    // has run again.
    for (const auto& badge : {m_lifeplusOsusume, m_timeplusOsusume, m_bombOsusume}) {
        badge->sprite = Words::InJapanese() ? m_osusume_jp : m_osusume_en;
    }
    m_buttonListBase->SetActive(AdsManager::Enabled());
    m_startButtonNonAd->GetObject().SetActive(!AdsManager::Enabled());
}

void AdsItemUI::FillTexts() {
    using enum WordTag::Tag;
    // This title lasts until the window opens, when NextRatingText replaces it.
    m_title->text = Word(REWARD_ITEM_TITLE);
    m_info->text = Word(REWARD_ITEM_INFO);
    m_info2->text = Word(REWARD_ITEM_INFO2);
    m_lifeplusBtnName->text = m_lifeplusName2->text = Word(REWARD_ITEM_LIFEPULS_NAME);
    m_timeplusBtnName->text = m_timeplusName2->text = Word(REWARD_ITEM_TIMEPULS_NAME);
    m_bombBtnName->text = m_bombName2->text = Word(REWARD_ITEM_BOMB_NAME);
    m_lifeplusDiscription->text = Word(REWARD_ITEM_LIFEPULS_DESCRIPTION);
    m_timeplusDiscription->text = Word(REWARD_ITEM_TIMEPULS_DESCRIPTION);
    m_bombDiscription->text = Word(REWARD_ITEM_BOMB_DESCRIPTION);
    m_noneBtnName->text = Word(GAME_START_NONE);
    m_skipText->text = Word(REWARD_ITEM_SKIP);
    m_errorText->text = Word(REWARD_ITEM_ERROR);
    m_skipButtonText->text = m_errorButtonText->text = Word(COMMON_BUTTON_YES);
}

void AdsItemUI::BindButtons() {
    Rebind(*m_closeButton, this, &AdsItemUI::OnClickClose);
    Rebind(*m_startButton, this, &AdsItemUI::OnClickStart);
    Rebind(*m_startButtonNonAd, this, &AdsItemUI::OnClickStart);
    Rebind(*m_lifeplusButton, this, [this] { OnClickItem(Reward::LIFEPLUS); });
    Rebind(*m_timeplusButton, this, [this] { OnClickItem(Reward::TIMEPLUS); });
    Rebind(*m_bombButton, this, [this] { OnClickItem(Reward::BOMB); });
    Rebind(*m_infoButton, this, &AdsItemUI::OnClickInfo);
    Rebind(*m_discriptionCloseButton, this, &AdsItemUI::OnClickDiscriptionClose);
    Rebind(*m_skipYesButton, this, [this] { StartAfterNotice("AdsGameStartSkip"); });
    Rebind(*m_errorYesButton, this, [this] { StartAfterNotice("AdsGameStartError"); });
}

void AdsItemUI::OpenAdsItemWindow(int index, std::function<void(int)> start, TotalRating rate) {
    m_isEnable = true;
    m_isDiscriptionEnable = false;
    m_stageIndex = index;
    m_stageStartAction = std::move(start);
    m_rate = rate;
    m_title->text = NextRatingText();
    ShowRecommendation();
    m_animator->SetTrigger("AdsWindowIn");
}

// Puts the count from GetNextKakeraCount and a rating's word into a sentence. A Good record, for
// example, gives STAGE_NEXT_KAKERA with that count and RESULT_MESSAGE_B. Amazing and Excelent name
// the same word, but Amazing has a sentence of its own. The stage comes from TempData, so the
// caller must set it before opening the window.
std::string AdsItemUI::NextRatingText() const {
    const auto sentence = [this](WordTag::Tag format, WordTag::Tag rating) {
        const TempData& run = *TempData::Instance();
        const int next = ResultScoreData::Instance()->GetNextKakeraCount(run.World(), run.Stage(), run.Difficult(), m_rate);
        return Format(Word(format), next, Word(rating));
    };
    using enum WordTag::Tag;
    switch (m_rate) {
        case TotalRating::Amazing: return sentence(STAGE_NEXT_KAKERA_S, RESULT_MESSAGE_S);
        case TotalRating::Excelent: return sentence(STAGE_NEXT_KAKERA, RESULT_MESSAGE_S);
        case TotalRating::Great: return sentence(STAGE_NEXT_KAKERA, RESULT_MESSAGE_A);
        case TotalRating::Good: return sentence(STAGE_NEXT_KAKERA, RESULT_MESSAGE_B);
        case TotalRating::Poor:
        case TotalRating::Max: return sentence(STAGE_NEXT_KAKERA, RESULT_MESSAGE_C);
    }
    // A rating outside the cases above leaves the title empty.
    return "";
}

// Lights at most one badge. A Good or Poor rating gets TIMEPLUS whatever is listed; otherwise the
// listed number is cast to a reward, and one that matches none of the three hides every badge.
// With LIFEPLUS listed, Good lights the time badge and Great lights the life badge.
void AdsItemUI::ShowRecommendation() {
    const TempData& run = *TempData::Instance();
    const int listed = ResultScoreData::Instance()->GetRecommendedItem(run.World(), run.Stage(), run.Difficult());
    const bool lowRating = m_rate == TotalRating::Good || m_rate == TotalRating::Poor;
    const Reward item = lowRating ? Reward::TIMEPLUS : static_cast<Reward>(listed);
    m_lifeplusOsusume->GetObject().SetActive(item == Reward::LIFEPLUS);
    m_timeplusOsusume->GetObject().SetActive(item == Reward::TIMEPLUS);
    m_bombOsusume->GetObject().SetActive(item == Reward::BOMB);
}

bool AdsItemUI::Accept(SoundIndex sound, std::string_view trigger) {
    // Reads and clears the flag in one step. A second press during the animation finds false and
    // gets neither sound nor trigger.
    if (!std::exchange(m_isEnable, false)) return false;
    PlaySE(sound);
    m_animator->SetTrigger(trigger);
    return true;
}

void AdsItemUI::OnClickClose() {
    if (Accept(SoundIndex::SE_CROSS_BUTTON, "AdsWindowOut")) AdsManager::Instance()->SetRewardType(Reward::NONE);
}

void AdsItemUI::OnClickStart() {
    if (!Accept(SoundIndex::SE_DEPARTURE, "AdsGameStart")) return;
    // Cleared before GameStart, which reads the reward type for analytics.
    AdsManager::Instance()->SetRewardType(Reward::NONE);
    GameStart();
}

void AdsItemUI::OnClickItem(Reward item) {
    if (!Accept(SoundIndex::SE_DEPARTURE, "AdsGameStart")) return;
    AdsManager& adverts = *AdsManager::Instance();
    // Stored before the advert is shown, because GameStart reads it back once the reward is
    // earned.
    adverts.SetRewardType(item);
    // The outcome arrives through one of these callbacks. Until then m_isEnable stays false, so
    // the window takes no other choice.
    adverts.ShowRewardAd(GuardedCall(this, &AdsItemUI::OnRewardEarned), GuardedCall(this, &AdsItemUI::OnAdvertSkipped),
                         GuardedCall(this, &AdsItemUI::OnAdvertFailed));
}

void AdsItemUI::OnClickInfo() {
    // Accept has disarmed the window behind; the second flag now arms the description's close
    // button.
    if (Accept(SoundIndex::SE_DECIDE, "AdsDiscriptionIn")) m_isDiscriptionEnable = true;
}

void AdsItemUI::OnClickDiscriptionClose() {
    // Accept would refuse this press, as m_isEnable is false while the description is up. The
    // window is armed again below.
    if (!std::exchange(m_isDiscriptionEnable, false)) return;
    m_isEnable = true;
    PlaySE(SoundIndex::SE_CROSS_BUTTON);
    m_animator->SetTrigger("AdsDiscriptionOut");
}

// By now OnRewardLost has set the reward to NONE, so both notices lead to a start without an item.
void AdsItemUI::StartAfterNotice(std::string_view trigger) {
    if (Accept(SoundIndex::SE_DECIDE, trigger)) GameStart();
}

void AdsItemUI::OnRewardEarned() {
    AdsManager::Instance()->LoadCameraSetActive(false);
    GameStart();
}

void AdsItemUI::OnRewardLost(std::string_view noticeTrigger) {
    AdsManager::Instance()->SetRewardType(Reward::NONE);
    AdsManager::Instance()->LoadCameraSetActive(false);
    // OnClickItem used the flag up. Without arming it again, the notice's button would be refused
    // by Accept.
    m_isEnable = true;
    m_animator->SetTrigger(noticeTrigger);
}

void AdsItemUI::GameStart() {
    KelbotAnalytics::AnalyticsSelectItem(AdsManager::Instance()->GetRewardType());
    if (m_stageStartAction) m_stageStartAction(m_stageIndex);
}

}  // namespace kelbot
