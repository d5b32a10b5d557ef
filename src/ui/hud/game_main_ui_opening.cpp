// How a stage opens: the tips card leaves, the reward is presented, and the "Start" banner plays.

#include "character/actor/character.hpp"
#include "character/actor/character_utility.hpp"
#include "character/health/health.hpp"
#include "character/input/kelbot_input_manager.hpp"
#include "core/adverts/ads_manager.hpp"
#include "core/adverts/ads_settings.hpp"
#include "core/run/temp_data.hpp"
#include "core/switches/debug_flags.hpp"
#include "engine/animation/animator.hpp"
#include "engine/widgets/rect_transform.hpp"
#include "player/hero/character_dodaz.hpp"
#include "player/hero/character_dodaz_picker.hpp"
#include "player/robot/character_kelbot.hpp"
#include "stage/camera/kelbot_camera_controller.hpp"
#include "stage/camera/kelbot_camera_controller_state_machine.hpp"
#include "stage/flow/kelbot_level_manager.hpp"
#include "stage/screen/kelbot_fade.hpp"
#include "stage/screen/post_effect.hpp"
#include "ui/hud/banners.hpp"
#include "ui/hud/game_main_ui.hpp"
#include "ui/hud/life_gauge_ui_player.hpp"
#include "ui/hud/stage_info_ui.hpp"
#include "ui/hud/ui_dust_core.hpp"
#include "ui/kit/screen_helpers.hpp"

namespace kelbot {
namespace {

using screens::PlaySE;

using Reward = AdsManager::REWARD_TYPE;

constexpr Color grey{0.2f, 0.2f, 0.2f, 1};
// Counted in gauge dots, not in health points. `_Lifeplus` multiplies it by the points that one
// dot stands for, so a gauge with 4 points a dot gains 12 points.
constexpr int extraLifeDots = 3;

/// The first kind that an advert has earned or a development switch allows.
Reward ActiveReward() {
    // The order of the tests settles ties: with both the time and the bomb reward active, the
    // result is TIMEPLUS. When no test passes, the manager's own reward type is returned, which
    // may be NONE, so callers must allow for that.
    const AdsManager& adverts = *AdsManager::Instance();
    const DebugFlags& switches = *DebugFlags::Instance();
    if (adverts.IsRewardLifeplus() || switches.adsLifeplus() == Permission::Allow) return Reward::LIFEPLUS;
    if (adverts.IsRewardTimeplus() || switches.adsTimeplus() == Permission::Allow) return Reward::TIMEPLUS;
    if (adverts.IsRewardBomb() || switches.adsBomb() == Permission::Allow) return Reward::BOMB;
    return adverts.GetRewardType();
}

/// Calls `step` in every frame with the share of the time that has passed, which stays below 1.
Routine Over(float seconds, std::function<void(float)> step) {
    // With `seconds` at 1 and frames of 0.25 s, `step` gets 0, 0.25, 0.5 and 0.75. It never gets
    // 1, so a caller that needs the exact end state must set it afterwards. A time of zero or less
    // calls nothing and does not wait.
    for (float elapsed = 0; elapsed < seconds;) {
        step(elapsed / seconds);
        elapsed += Time::Delta();
        co_await NextFrame();
    }
}

/// Where the camera looks, against the hero, and how much it shows.
struct Framing {
    Vector2 offset;
    float zoom = 0;
};

Routine Reframe(Ref<CameraControllerFollowPlayerBehaviour> camera, Framing from, Framing to, float seconds,
                Curve curve) {
    // Capturing by reference works because this routine, which owns the captured values, stays
    // suspended until `Over` has finished.
    const auto glide = [&](float t) {
        camera->cameraOffset = Vector2::Lerp(from.offset, to.offset, curve.Evaluate(t));
        camera->zoom = Math::Lerp(from.zoom, to.zoom, curve.Evaluate(t));
    };
    co_await Over(seconds, glide);
    // `Over` stops short of 1, so the end framing is set outright. This also makes a time of zero
    // jump straight to it.
    camera->cameraOffset = to.offset;
    camera->zoom = to.zoom;
}

}  // namespace

Routine GameMainUI::CoStartup() {
    // The input manager starts with its gate open, and the hero must stand still until "GameStart".
    if (KelbotInputManager* input = KelbotInputManager::RInstance()) input->SetIsActiveInput(false);
    // The wait comes after the search, so one frame passes even when the first search succeeds.
    while (!davoz) {
        davoz = CharacterUtility::FindDavoz();
        co_await NextFrame();
    }
    co_await FindHero();
    // Both heroes must exist by now, because this pass reaches just the characters that can be
    // found at this moment.
    for (Character* character : FindComponents<Character>()) character->SetInputManager();
    for (auto* picker : FindComponents<CharacterDodazPicker>())
        picker->SetInputManager(KelbotInputManager::RInstance());
    if (m_uiDust) m_uiDust->Setup();
    co_await CoStartUI();
}

// Returns without waiting when the hero is already known, which is why `CoStartUI` can await it
// again at no cost.
Routine GameMainUI::FindHero() {
    while (!dodaz) {
        dodaz = CharacterUtility::FindDodaz();
        co_await NextFrame();
    }
}

Routine GameMainUI::CoStartUI() {
    // The cut-in stays hidden unless `PresentReward` switches it on.
    m_itemCutinAnimator->GetObject().SetActive(false);
    StageInfoUI::FinishStageInfo();
    co_await StageInfoUI::WaitUntilIdle();
    RefreshTime(false);

    const bool restarted = TempData::Instance()->IsRestart();
    // A restart never shows the cut-in, because `GrantRewardAtOnce` applies the reward while the
    // stage is still covered. With no reward at all, the opening goes straight to the banner.
    const bool presenting = !restarted && ActiveReward() != Reward::NONE;
    if (restarted) GrantRewardAtOnce();
    KelbotFade::FadeIn(1, 0);
    // The banner starts here or after the reward, but not twice. Without a presentation it plays
    // during the fade-in.
    if (!presenting) m_StartFinish->StartUI();
    PostEffect::PostEffectForceSetting(grey);
    co_await Seconds(1);
    PostEffect::PostEffectIn(grey);

    if (presenting) {
        // The reward routines use `dodaz` without a check, so he must have been found before they
        // start.
        co_await FindHero();
        co_await KelbotFade::WaitForFade();
        co_await PresentReward();
        m_StartFinish->StartUI();
        co_await Seconds(0.5f);
    }
    while (!m_StartFinish->IsIdle()) co_await NextFrame();
    KelbotGameEvent::Trigger("GameStart");
}

// The routine belongs to this component, so it runs on although the game-over screen that asks for
// it has already been deactivated.
void GameMainUI::RetryStartUI() {
    if (m_StartFinish) Start(_CoRetryStartUI());
}

// A shorter opening for a revived hero. It grants no reward and sends no "GameStart", since
// `ResumePlay` has already opened the input.
Routine GameMainUI::_CoRetryStartUI() {
    PostEffect::PostEffectForceSetting(grey);
    m_StartFinish->StartUI();
    co_await Seconds(0.3f);
    PostEffect::PostEffectIn(grey);
}

void GameMainUI::GrantRewardAtOnce() {
    // Read once, so at most one reward is granted. NONE matches no line and grants nothing.
    const Reward reward = ActiveReward();
    if (reward == Reward::LIFEPLUS) _RestartLifeplus();
    if (reward == Reward::TIMEPLUS) _RestartTimeplus();
    if (reward == Reward::BOMB) _RestartBomb();
}

// Raises the health but does not tell the gauge. The caller must follow with `OnHealthInitialize`,
// at once on a restart or after the animation in `CoRewardLifeplus`. The gauge found here is kept
// for that routine.
void GameMainUI::_Lifeplus() {
    m_lifeGaugeUIPlayer = dodaz->GetComponentInChildren<LifeGaugeUIPlayer>();
    const int amount = m_lifeGaugeUIPlayer->GetLifesPerIgon() * extraLifeDots;
    // `targetHealth` is empty until the gauge is bound, so binding must come before this call.
    Health& health = *m_lifeGaugeUIPlayer->targetHealth;
    // All three values rise by the same amount, so damage taken is kept: with 12 extra points, 5
    // of 12 becomes 17 of 24.
    health.InitialHealth += amount;
    health.MaximumHealth += amount;
    health.CurrentHealth += amount;
    dodaz->SetAdsBombEnable(false);
}

void GameMainUI::_RestartLifeplus() {
    _Lifeplus();
    dodaz->lifeGaugeController->OnHealthInitialize();
}

void GameMainUI::_RestartTimeplus() {
    dodaz->SetAdsBombEnable(false);
    RefreshTime(true);
}

void GameMainUI::_RestartBomb() {
    // The bomb is enabled before the event goes out, so whoever handles the event finds it ready.
    // `CoRewardBomb` keeps the same order.
    dodaz->SetAdsBombEnable(true);
    AdsBombEventMessage::TriggerRestartAdsButton();
}

Routine GameMainUI::PresentReward() {
    // The cut-in object must be active before the routines below set its animator's parameters.
    m_itemCutinAnimator->GetObject().SetActive(true);
    PlaySE(SoundIndex::SE_REWARD_TELOP);
    const Reward reward = ActiveReward();
    if (reward == Reward::LIFEPLUS) co_await CoRewardLifeplus();
    if (reward == Reward::TIMEPLUS) co_await CoRewardTimeplus();
    if (reward == Reward::BOMB) co_await CoRewardBomb();
    m_itemCutinAnimator->SetBool("IsOpen", false);
}

Routine GameMainUI::OpenCutIn(std::string_view trigger, float seconds) {
    m_itemCutinAnimator->SetBool("IsOpen", true);
    m_itemCutinAnimator->SetTrigger(trigger);
    co_await Seconds(seconds);
}

Routine GameMainUI::CoRewardLifeplus() {
    const AdsSettings& settings = *m_adsSettings;
    // The health rises before the cut-in starts, but the gauge keeps its old look until
    // `OnHealthInitialize` is called below.
    _Lifeplus();
    const Ref<CameraControllerFollowPlayerBehaviour> camera =
        KelbotLevelManager::GetKelbotLevelManager()->LevelCameraController()->manager->GetFollowPlayerBehaviour();
    // A copy of the framing before the close-up, needed to bring the camera back.
    const Framing usual{camera->cameraOffset, camera->zoom};
    const Framing close{settings.rewardLifeplusZoomCameraOffset, settings.rewardLifeplusNewZoom};
    const Curve& curve = settings.rewardLifeplusLeapInWeightCurve;

    co_await OpenCutIn("TriggerLifeplus", settings.rewardLifeplusStartTime);
    m_itemCutinAnimator->SetTrigger("TriggerLoopEnd");
    // The camera's own speed is zero for the whole close-up, and the old value is put back after
    // the camera has returned.
    const float usualSpeed = std::exchange(camera->cameraSpeed, 0.f);
    co_await Reframe(camera, usual, close, settings.rewardLifeplusLeapInTime, curve);
    co_await Seconds(settings.rewardLifeplusWaitTime);

    const Ref<Animator> gain = m_lifeGaugeUIPlayer->GetComponent<Animator>();
    gain->SetEnabled(true);
    PlaySE(SoundIndex::SE_REWARD_LIFEPLUS);
    co_await Seconds(settings.rewardLifeplusTime);
    gain->SetEnabled(false);
    // Sends the raised values to the gauge, which redraws with the added dots once the gain
    // animation is over.
    dodaz->lifeGaugeController->OnHealthInitialize();

    co_await Reframe(camera, close, usual, settings.rewardLifeplusLeapOutTime, curve);
    camera->cameraSpeed = usualSpeed;
    co_await Seconds(settings.rewardLifeplusFinishWaitTime);
}

Routine GameMainUI::CoRewardTimeplus() {
    const AdsSettings& settings = *m_adsSettings;
    dodaz->SetAdsBombEnable(false);
    // Both ends are fixed before the first wait, so the count does not depend on what
    // `timeCounter` holds later.
    const float from = timeCounter;
    const float to = timeCounter + settings.timePlusTime;
    co_await OpenCutIn("TriggerTimeplus", settings.rewardTimeplusStartTime);
    m_itemCutinAnimator->SetTrigger("TriggerLoopEnd");

    const Vector2 home = m_timeBaseObject->AnchoredPosition();
    // Weight 0 gives `start` at normal size, and weight 1 gives the zoom offset at full zoom.
    const auto swell = [&](Vector2 start, float weight) {
        m_timeBaseObject->SetAnchoredPosition(Vector2::Lerp(start, settings.rewardTImeplusZoomOffset, weight));
        m_timeBaseObject->GetTransform().SetLocalScale(Vector3::One *
                                                       Math::Lerp(1, settings.rewardTimeplusZoom, weight));
    };
    const auto grow = [&](float t) {
        // Each step sets out from the current position, not from `home`, so the moves add up: two
        // frames at weight 0.5 leave a quarter of the way. The scale follows the curve directly.
        swell(m_timeBaseObject->AnchoredPosition(), settings.rewardTimeplusLeapInWeightCurve.Evaluate(t));
    };
    const auto count = [&](float t) {
        // Both counters move together. Going from 100 to 130, they stand at 115 when half the time
        // has passed.
        timeCounter = preTimeCounter = Math::Lerp(from, to, t);
        ShowTime(GetPlayTime());
    };
    // Uses the same blend as `grow`, so the leap-out curve has to fall from 1 to 0 to bring the
    // clock home.
    const auto shrink = [&](float t) { swell(home, settings.rewardTimeplusLeapOutWeightCurve.Evaluate(t)); };

    co_await Over(settings.rewardTimeplusLeapInTime, grow);
    swell(home, 1);
    m_timePlusAnimator->SetEnabled(true);
    PlaySE(SoundIndex::SE_REWARD_TIMEPLUS);
    co_await Over(settings.rewardTimeplusTime, count);
    // `Over` ends just below the full share, so this last call makes the counter land exactly on
    // `to`.
    count(1);
    m_timePlusAnimator->SetEnabled(false);
    co_await Over(settings.rewardTimeplusLeapInTime, shrink);
    swell(home, 0);
    // The count changed only `timeCounter` and `preTimeCounter`, so the countdown mark is brought
    // up to the new time here.
    m_lastCountDown = timeCounter;
    co_await Seconds(settings.rewardTimeplusFinishWaitTime);
}

Routine GameMainUI::CoRewardBomb() {
    const AdsSettings& settings = *m_adsSettings;
    co_await NextFrame();
    co_await OpenCutIn("TriggerBomb", settings.rewardBombStartTime);
    PlaySE(SoundIndex::SE_REWARD_BOMB);
    dodaz->SetAdsBombEnable(true);
    AdsBombEventMessage::TriggerSpawnAdsButton();
    co_await Seconds(settings.rewardBombButtonStartWaitTime);
    // The loop ends only after the button has been requested and its wait is over. The other two
    // rewards end it right after the cut-in has opened.
    m_itemCutinAnimator->SetTrigger("TriggerLoopEnd");
    co_await Seconds(settings.rewardBombFinishWaitTime);
}

}  // namespace kelbot
