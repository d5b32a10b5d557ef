#pragma once

#include "util/prelude.hpp"

namespace engine {
class CanvasGroup;
class Image;
class Label;
}  // namespace engine

namespace kelbot {

/// Changes scene by way of a small loading scene. Its component in that scene frees assets, loads the target behind a
/// progress bar, and switches to it.
class LoadingSceneManager : public Component {
public:
    static constexpr const char* LoadingScreenSceneName = "LoadingScreen";

    static void Describe(Type<LoadingSceneManager>& type);

    /// The current scene lasts until the next frame.
    static void LoadScene(std::string sceneToLoad, std::string loadingSceneName = LoadingScreenSceneName);

    Ref<Label> LoadingText;
    /// Its object also carries the image that fills.
    Ref<CanvasGroup> LoadingProgressBar;
    Ref<CanvasGroup> LoadingAnimation;
    Ref<CanvasGroup> LoadingCompleteAnimation;
    float StartFadeDuration = 0.2f;
    /// Whole bars a second.
    float ProgressBarSpeed = 2;
    float ExitFadeDuration = 0.2f;
    float LoadCompleteDelay = 0.5f;

protected:
    void OnStart() override;
    void OnFrame() override;

    virtual Routine LoadAsynchronously();
    virtual void LoadingSetup();
    virtual void LoadingComplete();

private:
    static Routine FreeAssets();
    Image& ProgressImage() const;

    /// Kept after the load: the loading scene, opened by itself, goes on to the last target.
    static inline RunState<std::string> _sceneToLoad;

    std::shared_ptr<SceneLoad> _asyncOperation;
    float _fillTarget = 0;
    std::string _loadingTextValue;
};

}  // namespace kelbot
