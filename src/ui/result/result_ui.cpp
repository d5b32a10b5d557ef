/*
 * Plays the result of a cleared stage as a chain of states: Fade, Inactive, In, DustBag, Tresure,
 * Result, Out and Finish. `OnFrame` drives the machine, and a state moves on when a fade, an
 * animator state, a timer or a press allows it. `EnterIn` looks up the rating and saves at once,
 * so the result is stored even if the rest is not played out. `Initialize` has to supply the scene
 * name before DustBag picks its colours.
 */
#include "ui/result/result_ui.hpp"

#include "core/achievements/kelbot_achievement.hpp"
#include "core/analytics/kelbot_analytics.hpp"
#include "core/run/temp_data.hpp"
#include "core/save/kelbot_save.hpp"
#include "core/score/result_score_data.hpp"
#include "core/sound/kelbot_sound_manager.hpp"
#include "core/state_machine/state_machine_owner_util.hpp"
#include "core/tables/item_collection_database.hpp"
#include "engine/animation/animator.hpp"
#include "engine/render/sprite.hpp"
#include "engine/widgets/image.hpp"
#include "engine/widgets/label.hpp"
#include "player/dust/character_dodaz_sweeping.hpp"
#include "player/dust/dust_color_schemes.hpp"
#include "player/hero/character_dodaz.hpp"
#include "stage/camera/kelbot_camera_controller.hpp"
#include "stage/flow/stage_list_database.hpp"
#include "stage/screen/kelbot_fade.hpp"
#include "ui/hud/game_main_ui.hpp"
#include "ui/kit/guarded_call.hpp"
#include "ui/kit/words.hpp"
#include "ui/result/result_widgets.hpp"
#include "ui/title/home_ui_selector.hpp"

namespace kelbot {
namespace {

constexpr int worstRank = static_cast<int>(TotalRating::Poor);
constexpr std::string_view plainDustId = "d000";
constexpr float secondsBetweenIcons = 0.3f;

/// The three moods of the screen, as its animators number them.
enum GoodBadLevel { Good = 1, Middling, Bad };

// Lower values are better ratings: below `Great` is Good, `Great` itself is Middling, and the rest
// is Bad.
GoodBadLevel LevelOf(TotalRating rating) {
    return rating < TotalRating::Great ? Good : rating == TotalRating::Great ? Middling : Bad;
}

KelbotSoundManager& Sound() { return *KelbotSoundManager::Instance(); }
TempData& Run() { return *TempData::Instance(); }

// A stage without a saved record counts as new, but an equal score does not: 500 against 500 gives
// false.
bool IsNewRecord() {
    const StageData* best = KelbotSave::Instance()->StageData().GetStageData(Run().World(), Run().Stage(), Run().Difficult());
    return !best || best->Score() < Run().Score();
}

/// Positions are ordered by difficulty, then world, then stage, so a replay never takes progress back.
void RaiseHighestClear(SaveStageData& stages) {
    // Tuples compare from the left: with a highest of (1, 2, 3), a clear of (1, 1, 9) changes
    // nothing, while (1, 3, 0) replaces all three values.
    const std::tuple highest(stages.HighestClearLevel(), stages.HighestClearWorld(), stages.HighestClearStage());
    if (std::tuple(Run().Difficult(), Run().World(), Run().Stage()) <= highest) return;
    stages.SetHighestClearLevel(Run().Difficult());
    stages.SetHighestClearWorld(Run().World());
    stages.SetHighestClearStage(Run().Stage());
}

/// Counts this result, and says whether an advert follows it: one time in four, never twice running, and always
/// after three results without one. None comes between the last stage and the ending.
bool DrawInterstitial(KelbotSave& save) {
    SaveGameData& game = save.GameData();
    bool show = false;
    if (game.EndingFlag() || !save.StageData().IsClearLastStage()) {
        const bool drawn = Random::Range(0, 4) == 0;
        // Three results without an advert bring the count to 3, which passes `> 2` and shows one
        // whatever the draw says.
        show = AdsManager::Enabled() && (game.ResultNotAdsCount() > 2 || (drawn && !game.RresultAdsFlag()));
        game.SetResultNotAdsCount(show ? 0 : game.ResultNotAdsCount() + 1);
    }
    // Stands outside the block, so the skip before the ending clears the flag too, though it
    // leaves the count as it was.
    game.SetRresultAdsFlag(show);
    return show;
}

}  // namespace

ENGINE_ENUM(ResultUI::StateID, Fade, Inactive, In, Tresure, DustBag, Result, Out, Finish);

ENGINE_TYPE(ResultUI, Component) {
    type.FIELD(cachedAnimator).FIELD(m_titleText).FIELD(m_getPartsText).FIELD(m_worldName).FIELD(m_stageName);
    type.FIELD(stageListDatabase).FIELD(bgm).FIELD(m_scoreBoard).FIELD(m_guageImage).FIELD(m_rankIcon);
    type.FIELD(m_resultText).FIELD(m_newIcon).FIELD(m_rankupAnimator).FIELD(m_guageTargetTime);
    type.FIELD(m_rankSpriteList).FIELD(m_ResultTextSpriteList).FIELD(m_ResultTextSpriteList_en);
    type.FIELD(m_drAnimator).FIELD(m_dodazAnimator).FIELD(m_rarozovAnimator);
    type.FIELD(m_bugAnimator).FIELD(m_bgAnimator).FIELD(m_goalAnimator).FIELD(m_Effect);
    type.FIELD(m_TotalRatingColorList).FIELD(m_dustBagList).FIELD(m_ColorSchime);
    type.FIELD(m_TresureIconRoot).FIELD(m_TresureIconMother);
    type.READABLE(state).READABLE(m_rankNow).READABLE(m_isNewIcon);
    type.OPERATION(GuageUpdateStart).OPERATION(OpenDialog).OPERATION(_OutAnimFinish).OPERATION(_BagOutStart);
    type.OPERATION(Se_Dust).OPERATION(Se_Time).OPERATION(Se_Rank).OPERATION(PlayBGM);
    type.OPERATION(OnPressButtonGotoLab).OPERATION(OnPressButtonGotoNextStage);
}

void ResultUI::Initialize(std::string sceneName) {
    if (m_guageImage) m_guageImage->SetFillAmount(0);
    m_sceneName = std::move(sceneName);
    const Stage& world = stageListDatabase->GetStage(Run().World(), Run().Difficult());
    Words::Show(m_worldName, world.stageTitle);
    Words::Show(m_stageName, world.subStages.at(Run().Stage()).GetTitle());
    Sound().PlayBGM(SoundIndex::BGM_RESULT);
    m_coJingleWait = {};
}

void ResultUI::OnEnable() {
    // A later enabling must not add the states again or restart the sequence; only the listener is
    // added each time.
    if (!std::exchange(initialized, true)) {
        AddStates();
        machine.Start(StateID::Fade, true);
        Words::Show(m_titleText, WordTag::Tag::RESULT_TITLE);
        Words::Show(m_getPartsText, WordTag::Tag::RESULT_GET_PARTS);
    }
    QFEventManager::AddListener<GoToLaboEvent>(this);
}

void ResultUI::AddStates() {
    using StateMachineOwnerUtil::AddState;
    AddState(machine, StateID::Fade, this, &ResultUI::EnterFade, &ResultUI::ExecuteFade, &ResultUI::ExitFade);
    AddState(machine, StateID::Inactive, this, &ResultUI::EnterInactive, &ResultUI::ExecuteInactive, nullptr);
    AddState(machine, StateID::In, this, &ResultUI::EnterIn, &ResultUI::ExecuteIn, nullptr);
    // Has no execute step: `_CoToTresureWait` moves this state on.
    AddState(machine, StateID::DustBag, this, &ResultUI::EnterDustBag, nullptr, nullptr);
    AddState(machine, StateID::Tresure, this, &ResultUI::EnterTresure, &ResultUI::ExecuteTresure, nullptr);
    AddState(machine, StateID::Result, this, &ResultUI::OpenDialog, nullptr, nullptr);
    AddState(machine, StateID::Out, this, nullptr, &ResultUI::ExecuteOut, nullptr);
    AddState(machine, StateID::Finish, nullptr, nullptr, nullptr);
}

void ResultUI::OnFrame() {
    machine.Execute();
    if (!IsState(state)) ChangeState(state);
    // Stepped by hand instead of being given to `Start`, so that assigning to the member drops the
    // wait under way.
    if (!m_coJingleWait.Step()) m_coJingleWait = {};
}

void ResultUI::ChangeState(StateID next) {
    state = next;
    machine.ChangeState(next);
}

bool ResultUI::WindowIs(std::string_view animatorState) const { return cachedAnimator->CurrentState().IsName(animatorState); }

// Also serves as an index into the sprite lists, which therefore need entries up to `worstRank`.
// Without rating data the result counts as the worst.
int ResultUI::Rank() const { return m_kakeraRateData ? static_cast<int>(m_kakeraRateData->rank) : worstRank; }

void ResultUI::Se_Dust() { Sound().PlaySE(SoundIndex::SE_RESULT_POINT); }

void ResultUI::Se_Rank() { Sound().PlaySE(SoundIndex::SE_RESULT_GUAGE); }

void ResultUI::_BagOutStart() {
    if (m_bugAnimator) m_bugAnimator->SetTrigger("Out");
}

// Opening

void ResultUI::EnterFade() {
    if (GameMainUI* display = GameMainUI::GetInstance()) display->GameClear();
    PlayBGM();
    KelbotFade::FadeOut(1, 1);
}

void ResultUI::ExecuteFade() {
    if (!KelbotFade::IsAnyFade()) ChangeState(StateID::Inactive);
}

void ResultUI::ExitFade() {
    if (auto* camera = KelbotCameraController::Instance()) camera->GetObject().SetActive(false);
}

void ResultUI::EnterInactive() { cachedAnimator->SetBool("Open", true); }

void ResultUI::ExecuteInactive() {
    if (WindowIs("in")) ChangeState(StateID::In);
}

// The score and the gauge

void ResultUI::EnterIn() {
    m_scoreBoard->SetScore(0);
    m_kakeraRateData =
        ResultScoreData::GetResultStageData(Run().World(), Run().Stage(), Run().Difficult(), Run().Score(), Run().Time());
    m_rankNow = worstRank;
    m_newIcon->color = Color::White.WithAlpha(0);
    // Must come before `_Save`, which stores this score: afterwards the run would be compared with
    // itself and would not count as new.
    m_isNewIcon = IsNewRecord();
    m_rankIcon->sprite = m_rankSpriteList.at(worstRank);
    m_resultText->sprite = (Words::InJapanese() ? m_ResultTextSpriteList : m_ResultTextSpriteList_en).at(Rank());

    m_guageTarget = m_kakeraRateData ? ResultScoreData::Instance()->GetGuageRate(m_kakeraRateData->rank) : 0;
    // A rating that takes the full score has a band of no width.
    if (!std::isfinite(m_guageTarget)) m_guageTarget = 1;
    m_scoreTime = 0;
    // Each rank to climb takes one full gauge, and the final rank a part of one. With
    // `m_guageTargetTime` at 2, three ranks to climb and a target of 0.5, the score counts for 2 *
    // (3 + 0.5) = 7 seconds.
    m_scoreTargetTime = m_guageTargetTime * (static_cast<float>(worstRank - Rank()) + m_guageTarget);

    GetObject().SetActive(true);
    cachedAnimator->SetBool("Open", true);
    cachedAnimator->Update(0);
    _Save();
}

void ResultUI::ExecuteIn() {
    if (WindowIs("active")) ChangeState(StateID::DustBag);
    if (m_guageImage && m_isUpdateGuage) StepGauge();
}

void ResultUI::StepGauge() {
    m_guageTime += Time::Delta();
    m_scoreTime += Time::Delta();
    m_guageNow = m_guageTime / m_guageTargetTime;
    // Before the final rank is reached, a full gauge brings the next rank. At the final rank the
    // gauge stops on the first step past its target, or at once if the target is 0 or less.
    if (m_rankNow != Rank()) {
        if (m_guageNow >= 1) RankUp();
    } else if (m_guageTarget <= 0 || m_guageTarget < m_guageNow) {
        StopGauge();
    }
    m_guageImage->SetFillAmount(m_guageNow);

    // With nothing to climb and an empty target the time is 0, so the division is avoided and the
    // score appears in full. Otherwise 3.5 of 7 seconds gives 0.5, half the score.
    const float counted = m_scoreTargetTime > 0 ? m_scoreTime / m_scoreTargetTime : 1;
    m_scoreBoard->SetScore(Math::ToInt(Math::Lerp(0, static_cast<float>(Run().Score()), counted)));
}

void ResultUI::RankUp() {
    Se_Rank();
    // Draws a full bar for this frame, while the zeroed time makes the next one start from empty.
    // Any time beyond the full bar is dropped.
    m_guageNow = 1;
    m_guageTime = 0;
    // The index goes down because a lower rank number is better.
    m_rankIcon->sprite = m_rankSpriteList.at(--m_rankNow);
    m_rankupAnimator->SetTrigger("AnimTrigger");
}

void ResultUI::StopGauge() {
    m_isUpdateGuage = false;
    // Takes back the overshoot: with a target of 0.5 and a step to 0.52, the bar is drawn at 0.5.
    m_guageNow = m_guageTarget;
    // Comes before the rank sound, which it would otherwise cut off as well.
    Sound().AllSeStop();
    Sound().PlaySE(SoundIndex::SE_RESULT_RANK);
    m_rankupAnimator->SetTrigger("AnimTrigger");
    if (m_isNewIcon) m_newIcon->color = Color::White;
    Start(_CoEndIn());
}

Routine ResultUI::_CoEndIn() {
    co_await Seconds(0.5f);
    cachedAnimator->SetBool("EndIn", true);
}

// The rating

void ResultUI::EnterDustBag() {
    const GoodBadLevel level = LevelOf(
        ResultScoreData::GetTotalResult(Run().World(), Run().Stage(), Run().Difficult(), Run().Score(), Run().Time()));
    if (m_bugAnimator) m_bugAnimator->SetInteger("GoodBadLevel", level);
    // Levels start at 1 and the list at 0: Good takes entry 0 and Bad entry 2, so three colours
    // are needed.
    if (KelbotFade* fader = KelbotFade::GetKelbotFade()) fader->SetColor(m_TotalRatingColorList.at(level - 1), true);

    Sound().PauseBGM(true, 0.1f);
    if (level == Good && m_Effect) m_Effect->SetActive(true);
    Sound().PlaySE(level == Bad ? SoundIndex::JINGLE_RESULT_DOWNER : SoundIndex::JINGLE_RESULT_UPPER);
    // The music returns after 3 or 4 seconds, but `_CoToTresureWait` moves on after 2.5, so the
    // finds begin while it is still paused.
    m_coJingleWait = _CoJingleWait(level == Bad ? 3 : 4);

    if (m_bgAnimator) m_bgAnimator->SetInteger("GoodBad", level);
    ColorDustBag();
    // This animator gets the rank counted from 1, while the others here get the three-step level.
    cachedAnimator->SetInteger("GoodBadLevel", Rank() + 1);
    cachedAnimator->Update(0);
    for (const auto& figure : {m_drAnimator, m_dodazAnimator, m_rarozovAnimator}) figure->SetInteger("GoodBadLevel", level);
    if (m_goalAnimator) m_goalAnimator->SetInteger("Rank", level);
    Start(_CoToTresureWait());
}

void ResultUI::ColorDustBag() {
    const auto* scheme = m_ColorSchime ? m_ColorSchime->GetColorScheme(m_sceneName) : nullptr;
    if (!scheme) return;
    for (const Ref<Image>& piece : m_dustBagList) scheme->TryGetRandomColor(piece->color);
}

Routine ResultUI::_CoJingleWait(float seconds) {
    for (float elapsed = Time::Delta(); elapsed < seconds; elapsed += Time::Delta()) co_await NextFrame();
    Sound().PauseBGM(false, 0.5f);
}

Routine ResultUI::_CoToTresureWait() {
    co_await Seconds(2.5f);
    ChangeState(StateID::Tresure);
}

// The finds

void ResultUI::EnterTresure() {
    const CharacterDodaz* hero = CharacterDodaz::TryGetInstance();
    if (!hero) return;
    ItemCollectionDatabase* items = ItemCollectionDatabase::Instance();
    float delay = 0;
    // Empties the hero's stocks, so the same finds are not shown twice. `SaveItems` has already
    // read them during `EnterIn`.
    for (const auto& [id, count] : std::exchange(hero->sweeping->dustStocksByItemId, {})) {
        if (!items || std::ranges::count(items->ItemCollectionIdList(), id) == 0) continue;
        for (int i = 0; i < count; ++i) {
            TresureIcon& icon = Instantiate(*m_TresureIconMother, m_TresureIconRoot);
            icon.GetObject().SetActive(true);
            // `SaveItems` filled these flags; an id it skipped, such as the plain dust, reads as
            // not new.
            icon.SetIcon(items->GetSprite(id), delay, m_itemCollectionNewDic[id]);
            delay += secondsBetweenIcons;
        }
    }
    m_tresureWaitCount = 0;
    // Adds a second after the last icon's slot: five icons start at 0 to 1.2 seconds, `delay` ends
    // at 1.5, and the wait is 2.5.
    m_tresureWait = delay + 1;
}

void ResultUI::ExecuteTresure() {
    m_tresureWaitCount += Time::Delta();
    if (m_tresureWait <= m_tresureWaitCount) ChangeState(StateID::Result);
}

// Serves both as the enter handler of Result and as an operation of the type, so the flag keeps
// the event from being sent twice.
void ResultUI::OpenDialog() {
    if (!std::exchange(m_nextStageDialogEvent, true)) NextStageDialogEvent::Trigger();
}

// Saving

void ResultUI::_Save() {
    KelbotSave& save = *KelbotSave::Instance();
    if (m_isNewIcon) {
        save.StageData().AddStageData(Run().World(), Run().Stage(), Run().Difficult(), Run().Score(), Run().Time());
    }
    SaveItems();
    RaiseHighestClear(save.StageData());

    SaveGameData& game = save.GameData();
    game.SetTotalDust(game.TotalDust() + Run().Score());
    game.SetTotalGoal(game.TotalGoal() + 1);
    if (m_isGetItems && game.FirstCollection() == SaveGameData::NONE) game.SetFirstCollection(SaveGameData::CHECK);

    KelbotAchievement::Instance()->CheckAchievement();
    KelbotAnalytics::AnalyticsStageClear(Run().World(), Run().Stage());
    save.AllSave();
}

void ResultUI::SaveItems() {
    m_itemCollectionNewDic.clear();
    const CharacterDodaz* hero = CharacterDodaz::TryGetInstance();
    if (!hero) return;
    Log::Message("Save:Item Collection Count");
    const auto& stocks = hero->sweeping->dustStocksByItemId;
    m_isGetItems = !stocks.empty();

    SaveItemCollectionData& collection = KelbotSave::Instance()->ItemCollectionData();
    for (const auto& [id, count] : stocks) {
        if (id == plainDustId) continue;
        // Asked before `GetOrCreateRecord`, after which the record would exist and the item could
        // not be new.
        m_itemCollectionNewDic[id] = !collection.GetRecord(id);
        const auto record = collection.GetOrCreateRecord(id);
        record->collected += count;
        collection.SetRecord(record);
    }
}

// Leaving

void ResultUI::OnPressButtonGotoLab() {
    // `GoHome` waits for this flag, so a value left over from before must not let it through
    // early.
    m_isOutAnimFinish = false;
    NextStageDialogCloseEvent::Trigger();
    cachedAnimator->SetBool("Open", false);
    ChangeState(StateID::Out);
}

void ResultUI::ExecuteOut() {
    if (!WindowIs("Finish")) return;
    _ToHome();
    // Leaving Out in the same step keeps `_ToHome` from running again on the next frame.
    ChangeState(StateID::Finish);
}

void ResultUI::_ToHome() {
    KelbotSave& save = *KelbotSave::Instance();
    const SaveGameData& game = save.GameData();
    // `_Save` has already counted this clear, so the review is marked at the fourth and eighth
    // clears, unless its flag is set.
    if (!game.ReviewFlag() && (game.TotalGoal() == 4 || game.TotalGoal() == 8)) Run().SetIsReview(true);

    const auto goHome = GuardedCall(this, &ResultUI::_LoadHomeScene);
    // The draw stands first, so its counters are updated whether or not an advert then appears;
    // `AllSave` below stores them. A shown advert goes home through its callbacks, otherwise the
    // next line does.
    const bool advertising = DrawInterstitial(save) && AdsManager::Instance()->ShowInterstitialAd(goHome, goHome, goHome);
    if (!advertising) _LoadHomeScene();
    save.AllSave();
}

void ResultUI::_LoadHomeScene() {
    AdsManager::Instance()->LoadCameraSetActive(false);
    Start(GoHome());
}

Routine ResultUI::GoHome() {
    // Set before the load begins, so that the choice is in place when the title scene starts.
    HomeUISelector::SelectionFromPreviousScene() = HomeUISelector::Selection::Home;
    // The load and the closing animation run side by side, and the loop below waits for the slower
    // of the two.
    const std::shared_ptr<SceneLoad> load = Scenes::LoadInBackground("Title");
    while (!load->done || !m_isOutAnimFinish) co_await NextFrame();
    KelbotFade::FadeIn(1, 0);
    NextStageDialogCloseEvent::Trigger();
    Destroy(GetObject());
}

}  // namespace kelbot
