/*
 * Signs in to the games service once on creation and forwards achievement progress to it. The
 * sign-in result arrives in a callback and decides whether later calls reach the service. Reports
 * made before that are dropped, not queued; a later achievement check sends every level again.
 */
#include "core/achievements/kelbot_achivement_manager.hpp"

#include "core/achievements/achievement_data.hpp"
#include "engine/services/services.hpp"

namespace kelbot {
namespace {

GamesService& Games() { return *Services::Get().games; }

}  // namespace

ENGINE_SUBTYPE(KelbotAchivementManager);

KelbotAchivementManager* KelbotAchivementManager::Instance() {
    if (!*m_Instance) {
        SceneObject& object = SceneObject::Create("AchievementManager");
        *m_Instance = &object.AddComponent<KelbotAchivementManager>();
        Scenes::MakePersistent(object);
        (*m_Instance)->Initialize();
    }
    return *m_Instance;
}

void KelbotAchivementManager::Initialize() {
    m_isInitialized = false;
    Games().Activate();
    // Reset before authentication is requested, so a callback that runs at once does not have its
    // result overwritten.
    m_isSignIn = false;
    // The component may be gone when the answer comes, so the callback holds a Ref and tests it
    // before use.
    Games().Authenticate([self = Ref<KelbotAchivementManager>(this)](bool success) {
        if (!self) return;
        if (success) self->m_isSignIn = true;
        // Set after a failed sign-in too: it means the attempt has ended, not that it succeeded.
        self->m_isInitialized = true;
    });
    Log::Message("Achievement Initialize");
}

void KelbotAchivementManager::ShowAchievement(const std::function<void()>&) {
    if (m_isSignIn) {
        Games().Authenticate([self = Ref<KelbotAchivementManager>(this)](bool success) {
            if (!success) return Log::Message("Achievement Show achievement error");
            if (self) self->m_isSignIn = true;
            Games().ShowAchievements();
            Log::Message("Achievement Show Achievement success");
        });
    }
    Log::Message("Achievement Show");
}

void KelbotAchivementManager::SendAchievement(int index, int now, int data) {
    // Converting to float first avoids integer division. A total of 30 towards 50 gives 60, and 80
    // towards 50 is held at 100.
    const float rate = std::clamp(static_cast<float>(now) / static_cast<float>(data) * 100, 0.0f, 100.0f);
    const std::string& id = AchievementData::AchievementIDs(index, AchievementData::DeviceType::Android);
    Log::Message(Format("Achievement : {0} {1:F}", id, rate));
    SendAchievement(id, rate);
}

void KelbotAchivementManager::SendAchievement(const std::string& id, float rate) {
    if (!m_isSignIn) return;
    // The identifier and rate are captured by value, because the callback may run after this call
    // has returned.
    Games().Authenticate([id, rate](bool success) {
        if (success) Games().ReportProgress(id, rate, [](bool) {});
    });
}

}  // namespace kelbot
