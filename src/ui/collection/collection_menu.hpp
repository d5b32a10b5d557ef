#pragma once

#include "core/tables/collection_data.hpp"

namespace engine {
class Animator;
class CanvasGroup;
class Image;
class Label;
class Scrollbar;
}  // namespace engine

namespace kelbot {

class CollectionItem;
class CommonUIButton;
class HomeUI;
class LibraryInfo;

/// Marks the collection page's object.
class Library : public Component {};

/// The home screen's page of what has been collected: a tab of enemies and one of lost items. It is built when it
/// starts, so it is kept inactive until the player opens it.
class CollectionMenu : public Component {
public:
    enum class Tab { None, Enemy, Item };

    static void Describe(Type<CollectionMenu>& type);

    /// Rebuilds the grid, unless that tab is shown already.
    void SetupPage(Tab tab);
    void OnClick_EnemyTab() { Choose(Tab::Enemy); }
    void OnClick_ItemTab() { Choose(Tab::Item); }
    void OnClick_Info(const KelbotCollectionData& data, Ref<CollectionItem> item);
    /// The detail panel is closing: saves what it marked as seen.
    void CloseButton();
    /// Closes the explanation only once it is fully shown.
    void OnClickExpYes();
    bool IsInfoOpen() const { return m_isInfoOpen; }

    Ref<Animator> m_animator;
    /// The template of one icon.
    Ref<SceneObject> m_CopyObject;
    Ref<Transform> m_IconRoot;
    Asset<ScriptableCollectionData> m_CollectionData;
    /// The shown tab's icons, in table order.
    std::vector<Ref<CollectionItem>> m_ItemList;
    Tab m_tab = Tab::None;
    Ref<LibraryInfo> m_InfoMenu;
    Ref<SceneObject> m_selectedEnemyTab, m_selectedItemTab;
    Ref<Scrollbar> m_scrollbar;
    Ref<Image> m_selectEnemyComplete, m_unSelectEnemyComplete;
    Ref<Image> m_selectPartsComplete, m_unSelectPartsComplete;
    Ref<Label> m_explanation_text, m_explanation_button;
    Ref<CommonUIButton> m_expYes;
    Ref<CanvasGroup> m_expCanvasGroup;
    /// Optional.
    Ref<HomeUI> m_homeUI;
    Ref<Label> m_collectionTitle;

private:
    void OnStart() override;
    void OnDestroy() override { m_ItemList.clear(); }

    void Choose(Tab tab);
    void AddIcon(const KelbotCollectionData& row);
    void ShowTabMarkers();
    void ShowCompletion();
    bool IsTabComplete(Tab tab) const;
    static bool _IsCompleteData(const KelbotCollectionData& data);
    void ExplainOnce();

    bool m_isEnemyComplete = false;
    bool m_isPartsComplete = false;
    bool m_isInfoOpen = false;
};

}  // namespace kelbot
