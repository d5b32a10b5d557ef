/*
 * Holds a stage's climate id and spreads it by messages. A follower that is enabled subscribes to
 * changes and sends a request carrying itself, which a subscribed climate answers by calling it
 * with the current id. If none answers, the follower stays as it was until a change is announced.
 */
#include "stage/tiles/stage_climate.hpp"

#include "engine/render/sprite_renderer.hpp"
#include "engine/render/tilemap.hpp"
#include "util/layers/layers.hpp"
#include "util/objects/scene_checker.hpp"

namespace kelbot {
namespace {

template <class T>
bool Mirror(const std::vector<ClimateInfo>& climates, T ClimateInfo::*member, std::vector<T>& list) {
    // Compares before writing, so a list that already matches is left untouched. With climates A
    // and B and a list holding just A, the lengths differ, and the list is resized to 2 and
    // refilled.
    if (std::ranges::equal(climates, list, {}, member)) return false;
    list.resize(climates.size());
    std::ranges::transform(climates, list.begin(), member);
    return true;
}

}  // namespace

ENGINE_TYPE(ClimateInfo) { type.FIELD(id).FIELD(name); }
ENGINE_TYPE(ClimateDatabase, DataAsset) { type.FIELD(climates); }

bool ClimateDatabase::GetNames(std::vector<std::string>& names) const { return Mirror(climates, &ClimateInfo::name, names); }

bool ClimateDatabase::GetIDs(std::vector<int>& ids) const { return Mirror(climates, &ClimateInfo::id, ids); }

const ClimateInfo* ClimateDatabase::FindByID(int id) const {
    const auto found = std::ranges::find(climates, id, &ClimateInfo::id);
    // Points into the vector, so it must not be kept across a change to `climates`.
    return found == climates.end() ? nullptr : &*found;
}

ENGINE_TYPE(StageClimate, Component) { type.FIELD(database).FIELD(_climateID); }

void StageClimate::SetClimateID(int id) {
    // The id is stored before the message goes out, so climate tiles that read it back during the
    // refresh get the new one.
    if (std::exchange(_climateID, id) != id) ClimateIDChangedEventMessage::Trigger(id);
}

void StageClimate::OnEvent(ClimateIDRequestEventMessage message) { message.changableClimate->OnChangeClimate(_climateID); }

void StageClimate::OnEnable() {
    const SceneObject& object = GetObject();
    // An asset, or an object in a prefab scene, stays unsubscribed and so cannot answer a follower
    // in place of the stage's climate.
    if (SceneChecker::IsAsset(object) || SceneChecker::IsPrefabScene(object)) return;
    if (object.Layer() != LayerValues::RespawnPoints) EventMessageManager::StartSubscribe<ClimateIDRequestEventMessage>(this);
}

void ClimateFollower::OnEnable() {
    EventMessageManager::StartSubscribe<ClimateIDChangedEventMessage>(this);
    ClimateIDRequestEventMessage::Trigger(this);
}

ENGINE_TYPE(TilemapClimate, Component) { type.FIELD(tilemap); }

void TilemapClimate::OnChangeClimate(int) { tilemap->RefreshAllTiles(); }

ENGINE_TYPE(ClimateSpriteInfo) { type.FIELD(id).FIELD(sprite); }
ENGINE_TYPE(ClimateSprite, Component) { type.FIELD(targetSpriteRenderer).FIELD(climates); }

void ClimateSprite::OnChangeClimate(int climateID) {
    const auto found = std::ranges::find(climates, climateID, &ClimateSpriteInfo::id);
    if (found != climates.end()) targetSpriteRenderer->sprite = found->sprite;
}

}  // namespace kelbot
