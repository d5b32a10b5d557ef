#pragma once

#include "core/singleton/persistent_singleton.hpp"

namespace engine {
class CanvasGroup;
class Image;
class Label;
class Sprite;
}  // namespace engine

namespace kelbot {

/// Keeps the parent of the canvas "ResultRoot" for the whole run, so that a result can outlast its stage.
class ResultCanvas : public PersistentSingleton<ResultCanvas> {};

class ResultScore : public Component {
public:
    static void Describe(Type<ResultScore>& type);

    void SetScore(int score);

    Ref<Label> m_scoreText;
};

/// One item that was found in the stage. It stays invisible until its turn.
class TresureIcon : public Component {
public:
    static void Describe(Type<TresureIcon>& type);

    void SetIcon(Asset<Sprite> picture, float delay, bool isNew);

    Ref<CanvasGroup> m_canvasGroup;
    Ref<Image> m_image;
    Ref<Image> m_newImage;

private:
    void OnStart() override;
    void OnFrame() override;

    float m_delay = 0;
    float m_now = 0;
    bool m_isUpdate = false;
};

}  // namespace kelbot
