/*
 * Carries a scene change through an intermediate scene. `LoadScene` leaves the target's name in
 * static state, and the component in the loading scene picks it up in `OnStart` and runs
 * `LoadAsynchronously`. That routine sets `_fillTarget` while `OnFrame` moves the bar towards it,
 * and the routine waits for the bar, so it finishes only if `OnFrame` keeps running.
 */
#include "core/scenes/loading_scene_manager.hpp"

#include "core/resources/resource_manager.hpp"
#include "core/scenes/qf_fader.hpp"
#include "engine/widgets/canvas_group.hpp"
#include "engine/widgets/image.hpp"
#include "engine/widgets/label.hpp"

namespace kelbot {
namespace {

/// Where the progress of a load rests while its scene is held back.
constexpr float loadedProgress = 0.9f;
constexpr float swapSeconds = 0.1f;

}  // namespace

ENGINE_TYPE(LoadingSceneManager, Component) {
    type.FIELD(LoadingText).FIELD(LoadingProgressBar).FIELD(LoadingAnimation).FIELD(LoadingCompleteAnimation);
    type.FIELD(StartFadeDuration).FIELD(ProgressBarSpeed).FIELD(ExitFadeDuration).FIELD(LoadCompleteDelay);
}

void LoadingSceneManager::LoadScene(std::string sceneToLoad, std::string loadingSceneName) {
    *_sceneToLoad = std::move(sceneToLoad);
    Scenes::Load(std::move(loadingSceneName));
}

void LoadingSceneManager::OnStart() {
    _loadingTextValue = LoadingText->text;
    // With no target stored, the loading scene just stays as it is.
    if (!_sceneToLoad->empty()) Start(LoadAsynchronously());
}

void LoadingSceneManager::OnFrame() {
    // The scene before may have been left while paused.
    Time::SetScale(1);
    Image& bar = ProgressImage();
    // At the default speed of 2, an empty bar needs at least 1 / 2 = 0.5 seconds to fill, however
    // fast the load is. `MoveTowards` lands exactly on its target, which the routine's `!=` test
    // on the fill relies on.
    bar.SetFillAmount(Math::MoveTowards(bar.FillAmount(), _fillTarget, ProgressBarSpeed * Time::Delta()));
}

Routine LoadingSceneManager::LoadAsynchronously() {
    LoadingSetup();
    co_await FreeAssets();

    _asyncOperation = Scenes::LoadInBackground(*_sceneToLoad);
    // Holding activation back keeps the target from replacing this scene before the bar and the
    // fade are done.
    _asyncOperation->allowActivation = false;
    while (_asyncOperation->progress < loadedProgress) {
        _fillTarget = _asyncOperation->progress;
        co_await NextFrame();
    }
    // The held load gets no further than `loadedProgress`, so the last tenth of the bar is filled
    // without it.
    _fillTarget = 1;
    while (ProgressImage().FillAmount() != _fillTarget) co_await NextFrame();

    LoadingComplete();
    // With the defaults, the switch comes about 0.5 + 0.2 = 0.7 seconds after the bar is full.
    co_await Seconds(LoadCompleteDelay);
    QFFadeInEvent::Trigger(ExitFadeDuration);
    co_await Seconds(ExitFadeDuration);
    _asyncOperation->allowActivation = true;
}

Routine LoadingSceneManager::FreeAssets() {
    ResourceManager::Instance()->UnloadFileType(ResourceType::Sprite);
    ResourceManager::Instance()->UnloadFileType(ResourceType::Prefab);
    // Whatever was destroyed with those lets go of its assets before the unused ones are looked for.
    co_await NextFrame();
    co_await NextFrame();
    Resources::ReleaseUnused();
    co_await NextFrame();
}

void LoadingSceneManager::LoadingSetup() {
    QFFadeOutEvent::Trigger(StartFadeDuration);
    LoadingCompleteAnimation->alpha = 0;
    ProgressImage().SetFillAmount(0);
    LoadingText->text = _loadingTextValue;
}

void LoadingSceneManager::LoadingComplete() {
    LoadingCompleteAnimation->GetObject().SetActive(true);
    // The three fades run side by side, and this method returns without waiting for them.
    Start(QFFade::FadeCanvasGroup(LoadingProgressBar, swapSeconds, 0, true));
    Start(QFFade::FadeCanvasGroup(LoadingAnimation, swapSeconds, 0, true));
    Start(QFFade::FadeCanvasGroup(LoadingCompleteAnimation, swapSeconds, 1, true));
}

Image& LoadingSceneManager::ProgressImage() const { return LoadingProgressBar->RequireComponent<Image>(); }

}  // namespace kelbot
