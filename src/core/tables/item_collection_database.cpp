/*
 * Loads the item table once and answers lookups from it. The id list is built on first request and
 * kept until `OnLoaded` drops it, while sprites are looked up by record on each call.
 */
#include "core/tables/item_collection_database.hpp"

#include "core/resources/resource_manager.hpp"

namespace kelbot {

ENGINE_TYPE(ItemCollectionDatabase::Record) {type.FIELD(itemCollectionId).FIELD(sortId).FIELD(title).FIELD(description).FIELD(fileName);}

ENGINE_TYPE(ItemCollectionDatabase, DataAsset) { type.FIELD(records); }

ItemCollectionDatabase* ItemCollectionDatabase::Instance() {
    Asset<ItemCollectionDatabase>& database = RunState<Asset<ItemCollectionDatabase>>::Get();
    // A load that yields nothing leaves the handle empty, so the next call tries again.
    if (!database) database = Resources::Load<ItemCollectionDatabase>("Data/Item Collection Database");
    return database.Get();
}

const std::vector<std::string>& ItemCollectionDatabase::ItemCollectionIdList() {
    // Tests whether the list was built, not whether it has entries, so an empty table is not
    // walked again. Records changed after this point do not show up until `OnLoaded`.
    if (!m_itemCollectionIdList) {
        m_itemCollectionIdList.emplace();
        for (const Record& record : records) m_itemCollectionIdList->push_back(record.itemCollectionId);
    }
    return *m_itemCollectionIdList;
}

Asset<Sprite> ItemCollectionDatabase::GetSprite(std::string_view id) const {
    // A linear search; of two records with the same id the first one wins.
    const auto record = std::ranges::find(records, id, &Record::itemCollectionId);
    if (record == records.end()) return nullptr;
    const std::string path = "Texture/UI/collection_dust/" + record->fileName;
    // Must come before the next line, which fetches the loaded file under the same path.
    ResourceManager::Load(ResourceType::Sprite, path);
    return ResourceManager::Instance()->GetLoadedFile(path)->GetSprite();
}

}  // namespace kelbot
