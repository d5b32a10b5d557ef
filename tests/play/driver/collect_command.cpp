#include "core/save/kelbot_save.hpp"
#include "core/tables/item_collection_database.hpp"
#include "play/driver/driver.hpp"

namespace drive {

using namespace kelbot;

/// `collect ID...` or `collect everything`: saves those parts and lost items, as a stage's result would.
DRIVER_COMMAND(collect) {
    const std::vector<std::string>& known = ItemCollectionDatabase::Instance()->ItemCollectionIdList();
    KelbotSave& save = *KelbotSave::Instance();
    for (const std::string& id : command.Word(0) == "everything" ? known : command.words) {
        if (std::ranges::find(known, id) == known.end()) throw Error("there is no item '" + id + "'");
        const auto record = save.ItemCollectionData().GetOrCreateRecord(id);
        ++record->collected;
        save.ItemCollectionData().SetRecord(record);
    }
    if (save.GameData().FirstCollection() == SaveGameData::NONE) save.GameData().SetFirstCollection(SaveGameData::CHECK);
    save.AllSave();
}

}  // namespace drive
