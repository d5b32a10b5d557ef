/*
 * Derives an entry's picture, frame and new mark from its saved progress. `Initialize` has to come
 * first, because `SetIconData` writes to the material attached there; after that it can be called
 * again to show a changed save.
 */
#include "ui/collection/collection_item.hpp"

#include "engine/render/sprite.hpp"
#include "engine/widgets/button.hpp"
#include "ui/collection/collection_progress.hpp"
#include "ui/collection/icon_mask.hpp"

namespace kelbot {

ENGINE_TYPE(CollectionItem, Component) {
    type.FIELD(m_image).FIELD(m_new).FIELD(m_button).FIELD(m_data).FIELD(m_material).FIELD(m_question);
    type.FIELD(m_sprite01).FIELD(m_sprite02);
}

void CollectionItem::Initialize() {
    if (m_image) IconMask::Attach(*m_image, m_material);
}

void CollectionItem::OnDestroy() { IconMask::Release(m_image); }

void CollectionItem::SetIconData(const KelbotCollectionData& data) {
    if (!m_image) return;
    m_image->sprite = data.Texture();
    m_data = data;

    const CollectionProgress progress = CollectionProgress::Of(data);
    IconMask::Set(*m_image, !progress.IsComplete());
    m_image->material->SetInt("_StencilId", 1);
    m_button->image->sprite = progress.IsComplete() ? m_sprite01 : m_sprite02;
    m_new->GetObject().SetActive(progress.isNew);

    const bool isEnemy = data.IsEnemy() == 1;
    // An enemy with 0 of 4 parts is replaced by the question mark and cannot be clicked; with 1 of
    // 4 it appears, still masked.
    const bool known = !isEnemy || progress.collected > 0;
    m_question->GetObject().SetActive(!known);
    if (isEnemy) {
        m_image->GetObject().SetActive(known);
        m_button->interactable = known;
    }
    GetObject().SetActive(true);
}

}  // namespace kelbot
