#include "core/run/temp_data.hpp"
#include "core/score/result_score_data.hpp"
#include "player/dust/dust_prefab_database.hpp"
#include "player/dust/dust_spawner2.hpp"
#include "player/dust/character_dodaz_sweeping.hpp"
#include "player/hero/character_dodaz.hpp"
#include "play/driver/player.hpp"

namespace drive {

using namespace kelbot;

namespace {

/// What the stage's lost item is swept as: "Dust/Items/Lost_1_1" is the first stage's.
std::string LostItemOf(const TempData& run) {
    const std::string path = Format("Dust/Items/Lost_{0}_{1}", run.World() + 1, run.Stage() + 1);
    const SceneObject* item = Resources::LoadTemplate(path);
    const auto* settings = item ? item->GetComponent<DustSpawner2Settings>() : nullptr;
    const auto* spawner = item ? item->GetComponent<DustSpawner2>() : nullptr;
    if (!settings || !spawner || settings->prefabSelections.empty() || !spawner->prefabDatabase) {
        throw Error("there is no lost item at " + path);
    }
    Dust* prefab = nullptr;
    std::string id;
    if (!spawner->prefabDatabase->FindPrefab(settings->prefabSelections.front().prefabID, prefab, id)) {
        throw Error(path + " names no dust of the database");
    }
    return id;
}

}  // namespace

/// `rated RANK [lost]`, once the goal has ended the stage: fails unless the result earns that rating or a better one,
/// and, with `lost`, unless the hero swept up the stage's lost item.
DRIVER_COMMAND(rated) {
    const TempData& run = *TempData::Instance();
    const EnumInfo& ratings = EnumOf<TotalRating>();
    const EnumInfo::Member* wanted = ratings.FindMember(command.Word(0));
    if (!wanted) throw Error("there is no rating '" + command.Word(0) + "'");

    const TotalRating got = ResultScoreData::GetTotalResult(run.World(), run.Stage(), run.Difficult(), run.Score(), run.Time());
    // Better ratings come first.
    if (static_cast<int>(got) > wanted->value) {
        throw Error(Format("{0} dust in {1} s earns {2}", run.Score(), run.Time(), EnumName(got)));
    }
    if (command.words.size() > 1 && command.Word(1) == "lost") {
        const std::string id = LostItemOf(run);
        if (!Player::Of(driver).Hero().sweeping->dustStocksByItemId.contains(id)) throw Error("the hero missed " + id);
    }
}

}  // namespace drive
