#pragma once

#include "ui/collection/collection_menu.hpp"

namespace engine {
class Material;
}

namespace kelbot {

class LibraryInfoPartsIcon;
class LibraryInfoText;
struct CollectionProgress;

/// The collection's detail panel. It has a layout for one row of parts, one for two rows, and one for a lost item.
class LibraryInfo : public Component {
public:
    static void Describe(Type<LibraryInfo>& type);

    void Initialize(Ref<CollectionMenu> collectionMenu);
    void SetTab(CollectionMenu::Tab tab) { m_tab = tab; }
    void InfoOpen(const KelbotCollectionData& data, Ref<CollectionItem> item);
    /// Fills the layout that suits the entry, and marks the parts that it shows as seen.
    void SetupInfo(const KelbotCollectionData& data);
    /// Closes the panel only once it is fully shown.
    void InfoClose();

    Ref<Animator> m_animator;
    Ref<CommonUIButton> m_closeButton;

    Ref<SceneObject> m_singleLayout;
    Ref<LibraryInfoPartsIcon> m_singlePartsList;
    Ref<LibraryInfoText> m_singleInfotext;
    Ref<Image> m_singleCompleteIcon;
    Ref<Label> m_singleCompleteName;
    Ref<Image> m_singleNewIcon;

    Ref<SceneObject> m_doubleLayout;
    Ref<LibraryInfoPartsIcon> m_doublePartsList1, m_doublePartsList2;
    Ref<LibraryInfoText> m_doubleInfotext;
    Ref<Image> m_doubleCompleteIcon;
    Ref<Label> m_doubleCompleteName;
    Ref<Image> m_doubleNewIcon;

    Ref<SceneObject> m_itemLayout;
    Ref<LibraryInfoText> m_itemInfotext;
    Ref<Image> m_itemCompleteIcon;
    Ref<Label> m_itemCompleteName;
    Ref<Image> m_itemNewIcon;

    Asset<Material> m_material;
    Ref<CanvasGroup> m_canvasGroup;

private:
    /// What the three layouts have in common.
    struct Layout {
        SceneObject& root;
        Image& picture;
        Label& name;
        LibraryInfoText& text;
        Image& newIcon;
    };

    void OnDestroy() override;

    std::array<Ref<Image>, 3> Pictures() const {
        return {m_singleCompleteIcon, m_doubleCompleteIcon, m_itemCompleteIcon};
    }
    void Show(const Layout& layout, const KelbotCollectionData& data, const CollectionProgress& progress);

    CollectionMenu::Tab m_tab = CollectionMenu::Tab::None;
    Ref<CollectionMenu> m_collectionMenu;
    /// Stands in for the name of an incomplete entry.
    std::string m_questionText;
    KelbotCollectionData m_selectData;
    /// A change of tab destroys it.
    Ref<CollectionItem> m_selectItem;
};

}  // namespace kelbot
