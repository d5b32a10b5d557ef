/*
 * Takes one advert request through a state machine that advert events and the frame hook drive
 * together. Request creates the advert, attaches the listeners and starts the load; the loaded
 * event shows it, and a closed or failed event only records the outcome in m_state. The next
 * unpaused Update turns that outcome into a callback and moves to Finish, and the Update after it
 * clears the request and returns to None. A rewarded advert watched to its end thus goes Load,
 * Wait, Show, Success, Finish, None.
 */
#include "core/adverts/ads_manager.hpp"

#include "core/settings/build_settings.hpp"
#include "core/sound/kelbot_sound_manager.hpp"
#include "engine/services/services.hpp"

namespace kelbot {

ENGINE_ENUM(AdsManager::State, None, Load, Wait, Show, Success, Failed, Finish, Error);
ENGINE_ENUM(AdsManager::AdType, None, RewardAd, InterstitialAd);
ENGINE_ENUM(AdsManager::REWARD_TYPE, NONE, LIFEPLUS, TIMEPLUS, BOMB, MAX);

ENGINE_TYPE(AdsManager, Component) {
    type.FIELD(publisherId).FIELD(appId).FIELD(m_camera).FIELD(m_fade);
    type.READABLE(m_state).READABLE(m_adType).READABLE(m_rewardType);
}

AdsManager* AdsManager::Instance() {
    if (!*instance) {
        AdsManager* manager = FindComponent<AdsManager>();
        if (!manager) manager = &SceneObject::Create("AdsManager").AddComponent<AdsManager>();
        *instance = manager;
        Scenes::MakePersistent(manager->GetObject());
        manager->Initialize();
    }
    return *instance;
}

void AdsManager::Initialize() {
    // The answer may come after this object is gone, so the Ref is tested first. Until it comes,
    // Request refuses everything.
    Services::Get().adverts->Initialize([self = Ref<AdsManager>(this)] {
        if (!self) return;
        self->isInitialize = true;
        Log::Message("AdsManager Initialized");
    });
    m_isLoadCameraActive = false;
    m_state = State::None;
    m_isPause = false;
    m_states.clear();
}

bool AdsManager::ShowRewardAd(Callback onSucceed, Callback onFail, Callback onError) {
    return Request(AdType::RewardAd, std::move(onSucceed), std::move(onFail), std::move(onError));
}

bool AdsManager::ShowInterstitialAd(Callback onSucceed, Callback onFail, Callback onError) {
    return Request(AdType::InterstitialAd, std::move(onSucceed), std::move(onFail), std::move(onError));
}

bool AdsManager::Request(AdType adType, Callback onSucceed, Callback onFail, Callback onError) {
    if (!isInitialize) {
        Log::Message("AdsManager is not initialized.");
        return false;
    }
    // This also refuses a request made inside a callback, because Conclude has already set Finish;
    // the Update that restores None must run first.
    if (m_state != State::None) {
        Log::Message("AdsManager is not State.None.");
        return false;
    }
    m_state = State::Load;
    LoadCameraSetActive(true);
    succeed = std::move(onSucceed);
    fail = std::move(onFail);
    error = std::move(onError);

    const bool rewarded = adType == AdType::RewardAd;
    const BuildSettings& settings = BuildSettings::Get();
    AdvertService& service = *Services::Get().adverts;
    if (rewarded) {
        m_rewardedAd = service.Create(AdvertKind::Rewarded, settings.rewardedAdUnitId);
    } else {
        m_interstitialAd = service.Create(AdvertKind::Interstitial, settings.interstitialAdUnitId);
    }
    // CurrentAdvert chooses by m_adType, so it must be set before the dereference below and before
    // an event can be matched to its advert.
    m_adType = adType;

    Advert& advert = *CurrentAdvert();
    // The listeners go on before Load, so that an answer given during that call is not lost.
    Listen(advert, advert.onLoaded, &AdsManager::OnAdLoaded);
    Listen(advert, advert.onFailedToLoad, &AdsManager::OnAdFailed);
    Listen(advert, advert.onFailedToShow, &AdsManager::OnAdFailed);
    Listen(advert, advert.onClosed, &AdsManager::OnAdClosed);
    if (rewarded) Listen(advert, advert.onRewardEarned, &AdsManager::OnRewardEarned);
    advert.Load();
    Log::Message(rewarded ? "ShowRewardAd" : "ShowInterstitialAd");
    return true;
}

Advert* AdsManager::CurrentAdvert() const {
    if (m_adType == AdType::None) return nullptr;
    return (m_adType == AdType::RewardAd ? m_rewardedAd : m_interstitialAd).get();
}

void AdsManager::Listen(Advert& advert, Event<>& event, void (AdsManager::*handler)()) {
    // An advert that was given up may still answer, in the middle of a later flow or of none.
    event.Add(this, [this, sender = &advert, handler] {
        // The sender is only an address to compare and is never dereferenced. With no request
        // running, CurrentAdvert is null and nothing matches.
        if (sender == CurrentAdvert()) (this->*handler)();
    });
}

void AdsManager::OnAdLoaded() {
    if (m_state != State::Load) return;
    m_state = State::Wait;
    CurrentAdvert()->Show();
}

void AdsManager::OnAdFailed() {
    // A failure reported once the callback has run must not reopen the request, or Update would
    // conclude it a second time.
    if (m_state != State::None && m_state != State::Finish) m_state = State::Error;
}

void AdsManager::OnAdClosed() {
    // Wait counts as well, because the advert is shown before Update has moved the state on to
    // Show.
    if (m_state != State::Wait && m_state != State::Show) return;
    m_state = m_bSuccess || m_adType == AdType::InterstitialAd ? State::Success : State::Failed;
}

void AdsManager::UnPause() {
    m_isPause = false;
    // Only the state changes here: the next Update calls the error callback, and a late loaded
    // event is ignored because the state is no longer Load.
    if (m_state == State::Load) m_state = State::Error;
}

bool AdsManager::IsLoaded() const { return CurrentAdvert() && CurrentAdvert()->IsLoaded(); }

void AdsManager::Update() {
    // Events still change m_state during a pause, but their callbacks wait until it ends.
    if (m_isPause) return;
    switch (m_state) {
        case State::Wait:
            if (IsLoaded()) m_state = State::Show;
            break;
        case State::Success: Conclude(succeed); break;
        case State::Failed:
        case State::Error:
            // The chosen reward was not earned, so it is dropped before the callback can read it.
            m_rewardType = REWARD_TYPE::NONE;
            Conclude(m_state == State::Failed ? fail : error);
            break;
        case State::Finish:
            ClearData();
            m_state = State::None;
            if (m_isLoadCameraActive) LoadCameraSetActive(false);
            break;
        case State::None:
        case State::Load:
        case State::Show: break;
    }
}

// The callback is taken by value, so it stays alive even if it calls ClearData, which empties the
// members. With a callback the cover stays up until the Finish step, unless the callback lowers
// it; without one it comes down at once.
void AdsManager::Conclude(Callback callback) {
    m_state = State::Finish;
    if (callback) {
        callback();
    } else {
        LoadCameraSetActive(false);
    }
}

// m_rewardType is left alone, since the reward has to outlast the request that earned it.
void AdsManager::ClearData() {
    succeed = fail = error = nullptr;
    if (m_interstitialAd) m_interstitialAd->Destroy();
    m_rewardedAd = m_interstitialAd = nullptr;
    m_adType = AdType::None;
    m_bSuccess = false;
}

void AdsManager::LoadCameraSetActive(bool isActive) {
    m_isLoadCameraActive = isActive;
    if (m_camera) m_camera->SetActive(isActive);
    if (m_fade) m_fade->SetActive(!isActive);

    // The cover makes no sound manager of its own: without one there is nothing to silence.
    if (!KelbotSoundManager::HasInstance()) return;
    KelbotSoundManager* sound = KelbotSoundManager::Instance();
    sound->PauseBGM(isActive, 0);
    if (isActive) sound->AllSeStop();
}

Routine AdsManager::ShowNextFrame() {
    co_await NextFrame();
    // The advert is looked up after the wait, because the request may have been cleared in the
    // meantime.
    if (Advert* advert = CurrentAdvert()) advert->Show();
}

}  // namespace kelbot
