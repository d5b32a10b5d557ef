#pragma once

#include "core/tables/collection_data.hpp"

namespace engine {
class Button;
class Image;
class Material;
}  // namespace engine

namespace kelbot {

/// One entry's icon in the collection's grid.
class CollectionItem : public Component {
public:
    static void Describe(Type<CollectionItem>& type);

    void Initialize();
    /// Shows the entry as the save now stands, and activates the icon.
    void SetIconData(const KelbotCollectionData& data);
    Ref<Button> GetButton() const { return m_button; }

    Ref<Image> m_image, m_new;
    Ref<Button> m_button;
    KelbotCollectionData m_data;
    Asset<Material> m_material;
    /// Stands in for an enemy of which nothing has been found.
    Ref<Image> m_question;
    /// The button's frame for a complete entry, and for an incomplete one.
    Asset<Sprite> m_sprite01, m_sprite02;

private:
    void OnDestroy() override;
};

}  // namespace kelbot
