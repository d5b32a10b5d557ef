/*
 * Fills a row of part icons and a text box. The row works on a fixed list of slots: Reset hides
 * them, and SetIcon brings back one at a time by index, with its picture, its new mark and its
 * mask.
 */
#include "ui/collection/library_info_widgets.hpp"

#include "engine/render/sprite.hpp"
#include "engine/widgets/label.hpp"
#include "ui/collection/icon_mask.hpp"

namespace kelbot {

ENGINE_TYPE(LibraryInfoPartsIcon::Parts) { type.FIELD(m_iconImage).FIELD(m_newIcon).FIELD(m_root); }

ENGINE_TYPE(LibraryInfoPartsIcon, Component) { type.FIELD(m_PartsList).FIELD(m_material); }

void LibraryInfoPartsIcon::SetMaterial() {
    for (const Parts& slot : m_PartsList) IconMask::Attach(*slot.m_iconImage, m_material);
}

void LibraryInfoPartsIcon::SetIcon(int index, const ItemCollectionDatabase::Record& record, bool isNew, bool isGet) {
    // With three slots, indices 0 to 2 pass, while -1 and 3 return before the list is read.
    if (index < 0 || index >= std::ssize(m_PartsList)) return;
    const Parts& slot = m_PartsList[index];
    slot.m_root->SetActive(true);
    slot.m_iconImage->sprite = ItemCollectionDatabase::Instance()->GetSprite(record.itemCollectionId);
    slot.m_newIcon->SetActive(isNew);
    IconMask::Set(*slot.m_iconImage, !isGet);
}

void LibraryInfoPartsIcon::Reset() {
    for (const Parts& slot : m_PartsList) slot.m_root->SetActive(false);
}

void LibraryInfoPartsIcon::OnDestroy() {
    // The masks are released first, because clearing the list drops the references that lead to
    // the icons.
    for (const Parts& slot : m_PartsList) IconMask::Release(slot.m_iconImage);
    m_PartsList.clear();
    m_material = nullptr;
}

ENGINE_TYPE(LibraryInfoText, Component) { type.FIELD(m_text); }

void LibraryInfoText::SetMessage(std::string text) { m_text->text = std::move(text); }

}  // namespace kelbot
