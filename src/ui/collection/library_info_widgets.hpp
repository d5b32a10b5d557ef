#pragma once

#include "core/tables/item_collection_database.hpp"

namespace engine {
class Image;
class Label;
class Material;
}  // namespace engine

namespace kelbot {

/// A row of part icons on the collection's detail panel.
class LibraryInfoPartsIcon : public Component {
public:
    /// One slot.
    struct Parts {
        static void Describe(Type<Parts>& type);

        Ref<Image> m_iconImage;
        Ref<SceneObject> m_newIcon, m_root;
    };

    static void Describe(Type<LibraryInfoPartsIcon>& type);

    void SetMaterial();
    /// Shows and fills a slot. One that the row does not have is ignored.
    void SetIcon(int index, const ItemCollectionDatabase::Record& record, bool isNew, bool isGet);
    /// Hides every slot.
    void Reset();

    std::vector<Parts> m_PartsList;
    Asset<Material> m_material;

private:
    void OnDestroy() override;
};

/// The detail panel's text box.
class LibraryInfoText : public Component {
public:
    static void Describe(Type<LibraryInfoText>& type);

    void SetMessage(std::string text);

    Ref<Label> m_text;
};

}  // namespace kelbot
