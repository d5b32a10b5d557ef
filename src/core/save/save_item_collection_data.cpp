/*
 * Keeps the gathered items as shared records, looked up by id. A caller takes a record from
 * `GetOrCreateRecord`, changes it, and hands it to `SetRecord`, which is what puts a new one in
 * the list. On loading, ids are checked against the item table, and empty and repeated records are
 * dropped.
 */
#include "core/save/save_item_collection_data.hpp"

#include "core/save/stored_values.hpp"
#include "core/tables/item_collection_database.hpp"

namespace kelbot {
namespace {

/// Without a table every id that is not empty passes, since none can be told from another.
bool IsKnownItem(const std::string& id) {
    ItemCollectionDatabase* table = ItemCollectionDatabase::Instance();
    return table ? std::ranges::count(table->ItemCollectionIdList(), id) > 0 : !id.empty();
}

}  // namespace

ENGINE_TYPE(SaveItemCollectionData::ItemCollectionRecord) {
    type.FIELD(itemCollectionId).Accepts<std::string>(&IsKnownItem, "an id of the item collection table").Required();
    type.FIELD(collected).Within(0, kMostCounted).FIELD(isNew).Within(0, 1);
}

ENGINE_TYPE(SaveItemCollectionData) {
    type.FIELD(records).AfterLoad(&SaveItemCollectionData::DropEmptyRecords);
    type.Mend(&SaveItemCollectionData::DropRepeatedRecords);
}

void SaveItemCollectionData::DropRepeatedRecords(Repairs& repairs) {
    // The key is read through each pointer, so null entries must be gone by now.
    DropRepeated(records, [](const RecordPointer& record) { return record->itemCollectionId; }, "records", repairs);
}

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
    // This compares pointers and not ids: a record that is already stored was changed in place,
    // and its `isNew` stays as it is.
    if (std::ranges::find(records, record) != records.end()) return;

    // Another object with a stored id takes over that slot, keeping the list's order and length.
    // Its `isNew` is left as the caller set it, so only an id that was not in the list is marked
    // as new.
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
