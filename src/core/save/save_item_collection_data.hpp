#pragma once

#include "util/prelude.hpp"

namespace kelbot {

/// The save block of the parts and lost items that the player has gathered.
class SaveItemCollectionData {
public:
    static void Describe(Type<SaveItemCollectionData>& type);

    struct ItemCollectionRecord {
        static void Describe(Type<ItemCollectionRecord>& type);

        std::string itemCollectionId;
        int collected = 0;
        /// 1 until a collection page has shown the item.
        int isNew = 0;
    };
    /// Callers change records in place.
    using RecordPointer = std::shared_ptr<ItemCollectionRecord>;

    /// Null when nothing of that id has been gathered.
    RecordPointer GetRecord(std::string_view itemCollectionId) const;
    /// A record that this creates is not stored until it is given to `SetRecord`.
    RecordPointer GetOrCreateRecord(std::string_view itemCollectionId) const;
    /// Takes the place of the record with the same id, or is added and marked as new.
    void SetRecord(RecordPointer record);
    void ResetRecord(std::string_view itemCollectionId);
    void ResetAllRecords() { records.clear(); }
    int GetRecordNum() const { return static_cast<int>(records.size()); }

private:
    void DropEmptyRecords() { std::erase(records, nullptr); }
    void DropRepeatedRecords(Repairs& repairs);

    std::vector<RecordPointer> records;
};

}  // namespace kelbot
