#pragma once

#include "util/prelude.hpp"

namespace engine {
class Advert;
}  // namespace engine

namespace kelbot {

/// Runs one advert at a time: loads it, shows it, covers the screen and silences the game meanwhile, and then calls
/// exactly one of the request's callbacks from its frame hook. It also remembers the reward chosen for the next stage.
class AdsManager : public Component {
public:
    static void Describe(Type<AdsManager>& type);

    enum class State { None, Load, Wait, Show, Success, Failed, Finish, Error };
    enum class AdType { None, RewardAd, InterstitialAd };
    enum class REWARD_TYPE { NONE, LIFEPLUS, TIMEPLUS, BOMB, MAX };
    using Callback = std::function<void()>;

    /// Found in the scene or else made; from then on it is initialised and survives scene loads.
    static AdsManager* Instance();
    static bool Enabled() { return true; }
    /// There is no advertising identifier to ask for here.
    static void RequestAdvertisingId() {}

    void Initialize();

    /// `succeed` follows an advert watched to its end, `fail` one closed early, and `error` one that could not be
    /// loaded or shown; any may be empty. False when the request is refused, and then no callback comes.
    bool ShowRewardAd(Callback succeed, Callback fail, Callback error);
    /// The same, but closing it at any time is a success.
    bool ShowInterstitialAd(Callback succeed, Callback fail, Callback error);

    void Pause() { m_isPause = true; }
    /// Gives up a load that the pause interrupted.
    void UnPause();

    void SetRewardType(REWARD_TYPE type) { m_rewardType = type; }
    REWARD_TYPE GetRewardType() const { return m_rewardType; }
    bool IsReward() const { return m_rewardType != REWARD_TYPE::NONE; }
    bool IsRewardLifeplus() const { return m_rewardType == REWARD_TYPE::LIFEPLUS; }
    bool IsRewardTimeplus() const { return m_rewardType == REWARD_TYPE::TIMEPLUS; }
    bool IsRewardBomb() const { return m_rewardType == REWARD_TYPE::BOMB; }

    /// True from a request until the manager is free for the next.
    bool IsAdsView() const { return m_state != State::None; }
    bool IsLoaded() const;
    /// Puts the cover up and pauses the sound, or the other way round.
    void LoadCameraSetActive(bool isActive);

    bool IsPause() const { return m_isPause; }
    State GetState() const { return m_state; }
    bool GetLoadCameraActive() const { return m_isLoadCameraActive; }
    bool IsSuccess() const { return m_bSuccess; }
    const std::vector<State>& GetStatesHistory() const { return m_states; }

    /// Shows the current advert one frame from now.
    Routine ShowNextFrame();
    void SetState(State state) { m_state = state; }
    void SetSuccess() { m_state = State::Success; }
    void SetFailed() { m_state = State::Failed; }
    void SetError() { m_state = State::Error; }
    /// Forgets the current request: its callbacks, its advert and what was earned.
    void ClearData();

    std::string publisherId;
    std::string appId;
    /// The cover that is shown while an advert runs, and an object that is hidden meanwhile. Both are optional.
    Ref<SceneObject> m_camera;
    Ref<SceneObject> m_fade;
    /// The advert service has reported that it is ready.
    bool isInitialize = false;

private:
    void OnFrame() override { Update(); }
    void Update();

    bool Request(AdType adType, Callback onSucceed, Callback onFail, Callback onError);
    Advert* CurrentAdvert() const;
    void Listen(Advert& advert, Event<>& event, void (AdsManager::*handler)());
    void OnAdLoaded();
    void OnAdFailed();
    void OnAdClosed();
    void OnRewardEarned() { m_bSuccess = true; }
    void Conclude(Callback callback);

    static inline RunState<Ref<AdsManager>> instance;

    Callback succeed, fail, error;
    std::shared_ptr<Advert> m_rewardedAd;
    std::shared_ptr<Advert> m_interstitialAd;
    AdType m_adType = AdType::None;
    REWARD_TYPE m_rewardType = REWARD_TYPE::NONE;
    State m_state = State::None;
    bool m_bSuccess = false;
    bool m_isLoadCameraActive = false;
    std::vector<State> m_states;
    bool m_isPause = false;
};

}  // namespace kelbot
