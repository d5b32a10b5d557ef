#include "core/save/save_item_collection_data.hpp"

namespace kelbot {

ENGINE_TYPE(SaveItemCollectionData::ItemCollectionRecord) { type.FIELD(itemCollectionId).FIELD(collected).FIELD(isNew); }

ENGINE_TYPE(SaveItemCollectionData) { type.FIELD(records).AfterLoad(&SaveItemCollectionData::DropEmptyRecords); }

auto SaveItemCollectionData::GetRecord(std::string_view itemCollectionId) const -> RecordPointer {
    const auto found = std::ranges::find(records, itemCollectionId, &ItemCollectionRecord::itemCollectionId);
    return found == records.end() ? nullptr : *found;
}

auto SaveItemCollectionData::GetOrCreateRecord(std::string_view itemCollectionId) const -> RecordPointer {
    if (RecordPointer stored = GetRecord(itemCollectionId)) return stored;
    return std::make_shared<ItemCollectionRecord>(ItemCollectionRecord{.itemCollectionId = std::string(itemCollectionId)});
}

void SaveItemCollectionData::SetRecord(RecordPointer record) {
    if (!record) throw ArgumentNullError("record");
    if (std::ranges::find(records, record) != records.end()) return;

    const auto sameId = std::ranges::find(records, record->itemCollectionId, &ItemCollectionRecord::itemCollectionId);
    if (sameId != records.end()) {
        *sameId = std::move(record);
    } else {
        record->isNew = 1;
        records.push_back(std::move(record));
    }
}

void SaveItemCollectionData::ResetRecord(std::string_view itemCollectionId) {
    // The id may be a view of a record that is about to go.
    const std::string id(itemCollectionId);
    std::erase_if(records, [&](const RecordPointer& record) { return record->itemCollectionId == id; });
}

}  // namespace kelbot
