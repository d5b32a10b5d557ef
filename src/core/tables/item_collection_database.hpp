#pragma once

#include "util/prelude.hpp"

namespace engine {
class Sprite;
}  // namespace engine

namespace kelbot {

/// Every part and lost item that can be gathered, under the ids that dust templates and the save use.
class ItemCollectionDatabase : public DataAsset {
public:
    static void Describe(Type<ItemCollectionDatabase>& type);

    struct Record {
        static void Describe(Type<Record>& type);

        std::string itemCollectionId;
        int sortId = 0;
        std::string title;
        std::string description;
        /// Its picture, under "Texture/UI/collection_dust/".
        std::string fileName;
    };

    /// "Data/Item Collection Database", loaded on first use; null when there is no such asset.
    static ItemCollectionDatabase* Instance();

    /// Every record's id, in table order.
    const std::vector<std::string>& ItemCollectionIdList();
    /// Empty when there is no such record, or no picture for it.
    Asset<Sprite> GetSprite(std::string_view id) const;

    void OnLoaded() override { m_itemCollectionIdList.reset(); }

    std::vector<Record> records;

private:
    std::optional<std::vector<std::string>> m_itemCollectionIdList;
};

}  // namespace kelbot
