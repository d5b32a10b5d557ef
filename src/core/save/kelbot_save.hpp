#pragma once

#include "core/save/analytics_data.hpp"
#include "core/save/save_game_data.hpp"
#include "core/save/save_item_collection_data.hpp"
#include "core/save/save_stage_data.hpp"
#include "core/save/save_system_data.hpp"
#include "core/singleton/persistent_singleton.hpp"

namespace kelbot {

/// Holds the five save blocks for the whole run. They are read once, changed in place by their users, and written
/// to the preference store, each as enciphered JSON, only when someone asks.
class KelbotSave : public PersistentSingleton<KelbotSave> {
public:
    static void Describe(Type<KelbotSave>& type);

    static constexpr const char* SAVE_SYSTEM_KEY = "KELBOT_SYSTEM";
    static constexpr const char* SAVE_STAGE_KEY = "KELBOT_STAGE";
    static constexpr const char* SAVE_ITEM_COLLECTION_KEY = "KELBOT_ITEM_COLLECTION";
    static constexpr const char* SAVE_GAME_DATA = "KELBOT_GAME_DATA";
    static constexpr const char* SAVE_ANALYTICS_DATA = "KELBOT_ANALYTICS_DATA";
    static constexpr int SAVE_VERSION = 0;
    static constexpr int TERM_VERSION = 0;

    SaveSystemData& SystemData() { return m_systemData; }
    SaveStageData& StageData() { return m_stageData; }
    SaveItemCollectionData& ItemCollectionData() { return m_itemCollectionData; }
    SaveGameData& GameData() { return m_gameData; }
    kelbot::AnalyticsData& AnalyticsData() { return m_analyticsData; }

    /// Loads the blocks and, if no language was ever chosen, takes the device's.
    void Init();
    void AllLoad();
    void AllSave();
    void GameDataSave();
    void CollectionSave();

    /// Stores a block without flushing.
    template <class T>
    static void SavePrefs(std::string_view key, const T& block) {
        StoreBlock(key, WriteValue(block));
    }

    /// A block that is absent comes at its defaults. So does a damaged one, with a warning. A value in it that the
    /// game cannot use takes its field's default, or the record that holds it is dropped, with a warning for each; the
    /// rest is read as it is. Either way its stored text is kept under the key followed by "_DAMAGED_" and a number.
    template <class T>
    static T LoadPrefs(std::string_view key) {
        T block;
        ReadBlock(key, [&](const Node& fields, LoadContext& context) {
            T read;
            ReadValue(read, fields, context);
            block = std::move(read);
        });
        return block;
    }

    static std::string Json2AES(std::string_view json);
    /// Throws when the text cannot be deciphered.
    static std::string AES2Json(std::string_view aesStr);

private:
    void OnCreate() override;

    static void StoreBlock(std::string_view key, const Node& fields);
    static void ReadBlock(std::string_view key, FunctionRef<void(const Node&, LoadContext&)> read);

    SaveSystemData m_systemData;
    SaveStageData m_stageData;
    SaveItemCollectionData m_itemCollectionData;
    SaveGameData m_gameData;
    kelbot::AnalyticsData m_analyticsData;
};

}  // namespace kelbot
