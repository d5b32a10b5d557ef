/*
 * Fills in the score label and reveals each found item after its own delay. SetIcon arms an icon;
 * OnFrame then adds up frame time until the delay has passed, plays one sound, makes the icon
 * opaque and disarms it.
 */
#include "ui/result/result_widgets.hpp"

#include "core/sound/kelbot_sound_manager.hpp"
#include "engine/render/sprite.hpp"
#include "engine/widgets/canvas_group.hpp"
#include "engine/widgets/image.hpp"
#include "engine/widgets/label.hpp"

namespace kelbot {

ENGINE_SUBTYPE(ResultCanvas);

ENGINE_TYPE(ResultScore, Component) { type.FIELD(m_scoreText); }

void ResultScore::SetScore(int score) { m_scoreText->text = std::to_string(score); }

ENGINE_TYPE(TresureIcon, Component) { type.FIELD(m_canvasGroup).FIELD(m_image).FIELD(m_newImage); }

void TresureIcon::SetIcon(Asset<Sprite> picture, float delay, bool isNew) {
    m_image->sprite = std::move(picture);
    m_newImage->GetObject().SetActive(isNew);
    m_delay = delay;
    m_isUpdate = true;
}

void TresureIcon::OnStart() { m_canvasGroup->alpha = 0; }

void TresureIcon::OnFrame() {
    if (!m_isUpdate) return;
    m_now += Time::Delta();
    // The test is strict, so a delay of 0 still waits for a frame with a positive delta.
    if (m_now <= m_delay) return;
    KelbotSoundManager::Instance()->PlaySE(SoundIndex::SE_RESULT_PARTS);
    m_canvasGroup->alpha = 1;
    m_isUpdate = false;
}

}  // namespace kelbot
