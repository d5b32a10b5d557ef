#pragma once

#include "util/containers/serializable_dictionary.hpp"

namespace kelbot {

class Dust;

/// The kinds of dust that spawners can emit, by id.
class DustPrefabDatabase : public DataAsset {
public:
    struct Record {
        static void Describe(Type<Record>& type);

        int id = 0;
        std::string label;
        /// A template in "Dust/" for id 1, and in "Dust/lost_item_prefab/" for every other.
        std::string prefabName;
        std::string itemCollectionId;
    };

    class RecordDictionary : public SerializableDictionaryInternalKeyBase<int, Record> {
        int KeySelector(const Record& record) const override { return record.id; }
    };

    static void Describe(Type<DustPrefabDatabase>& type);

    /// Whether there is such a record. Even then `prefab` is null if its template cannot be loaded.
    bool FindPrefab(int id, Dust*& prefab, std::string& itemCollectionId) const;
    void GetIDs(std::vector<int>& ids) const;
    void GetLabels(std::vector<std::string>& names) const;

    RecordDictionary records;

private:
    void OnBeforeSerialize() { records.OnBeforeSerialize(); }
    void OnAfterDeserialize() { records.OnAfterDeserialize(); }
};

}  // namespace kelbot
