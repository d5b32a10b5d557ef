/*
 * Looks up a kind of dust by id and loads its template, and lists the ids and labels on offer. The
 * records are the only state, and they go through their own conversion before storing and after
 * loading.
 */
#include "player/dust/dust_prefab_database.hpp"

#include "core/resources/resource_manager.hpp"
#include "player/dust/dust.hpp"

namespace kelbot {
namespace {

constexpr int PlainDustRecord = 1;

}  // namespace

void DustPrefabDatabase::Record::Describe(Type<Record>& type) {
    type.FIELD(id).FIELD(label).FIELD(prefabName).FIELD(itemCollectionId);
}

ENGINE_TYPE(DustPrefabDatabase, DataAsset) {
    type.FIELD(records);
    type.BeforeStore(&DustPrefabDatabase::OnBeforeSerialize).AfterLoad(&DustPrefabDatabase::OnAfterDeserialize);
}

bool DustPrefabDatabase::FindPrefab(int id, Dust*& prefab, std::string& itemCollectionId) const {
    // Cleared first, so an unknown id never leaves the caller with the result of an earlier
    // search.
    prefab = nullptr;
    itemCollectionId.clear();
    const Record* const record = records.TryGetValue(id);
    if (!record) return false;

    // A record named "Leaf" loads "Dust/Leaf" under id 1 and "Dust/lost_item_prefab/Leaf" under id
    // 7.
    const std::string path = (id == PlainDustRecord ? "Dust/" : "Dust/lost_item_prefab/") + record->prefabName;
    ResourceManager::Load(ResourceType::Prefab, path);
    if (const SceneObject* loaded = ResourceManager::Instance()->GetLoadedFile(path)->GetPrefab()) {
        prefab = loaded->GetComponent<Dust>();
    }
    itemCollectionId = record->itemCollectionId;
    return true;
}

void DustPrefabDatabase::GetIDs(std::vector<int>& ids) const { ids = records.Keys(); }

void DustPrefabDatabase::GetLabels(std::vector<std::string>& names) const {
    names.clear();
    for (const auto& [id, record] : records) names.push_back(record.label);
}

}  // namespace kelbot
