#pragma once

#include "util/prelude.hpp"

namespace kelbot {

/// The bridge to the games service. It signs in once a run; if that fails, it reports and shows nothing.
class KelbotAchivementManager : public Component {
public:
    /// Made on first use, when it begins to sign in, and kept across scene loads.
    static KelbotAchivementManager* Instance();

    void Initialize();
    /// The sign-in has been answered, with or without success.
    bool IsInitialized() const { return m_isInitialized; }

    /// Opens the service's achievement screen. A failure is only logged: `callback` is never called.
    void ShowAchievement(const std::function<void()>& callback);
    /// Reports `now` of the `data` that the achievement `index` takes.
    void SendAchievement(int index, int now, int data);
    /// `rate` is a percentage.
    void SendAchievement(const std::string& id, float rate);

private:
    static inline RunState<Ref<KelbotAchivementManager>> m_Instance;
    bool m_isSignIn = false;
    bool m_isInitialized = false;
};

}  // namespace kelbot
