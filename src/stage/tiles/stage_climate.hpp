#pragma once

#include "core/contracts/climate_messages.hpp"
#include "util/prelude.hpp"

namespace engine {
class Sprite;
class SpriteRenderer;
class Tilemap;
}  // namespace engine

namespace kelbot {

struct ClimateInfo {
    static void Describe(Type<ClimateInfo>& type);

    int id = 0;
    std::string name;
};

/// The climates' names, for whoever authors stages.
class ClimateDatabase : public DataAsset {
public:
    static void Describe(Type<ClimateDatabase>& type);

    /// These bring the list up to date, and say whether that changed it.
    bool GetNames(std::vector<std::string>& names) const;
    bool GetIDs(std::vector<int>& ids) const;
    /// Null when there is none.
    const ClimateInfo* FindByID(int id) const;

    std::vector<ClimateInfo> climates;
};

/// Sits on a stage's grid and says which look its tiles and sprites take.
class StageClimate : public Component, public IEventMessageSubscriber<ClimateIDRequestEventMessage> {
public:
    static void Describe(Type<StageClimate>& type);

    int ClimateID() const { return _climateID; }
    void SetClimateID(int id);
    void OnEvent(ClimateIDRequestEventMessage message) override;

    Asset<ClimateDatabase> database;

private:
    void OnEnable() override;
    void OnDisable() override { EventMessageManager::EndSubscribe<ClimateIDRequestEventMessage>(this); }

    int _climateID = 1;
};

/// Asks for the climate when it is enabled, and hears of every change after that.
class ClimateFollower : public Component,
                        public IChangeableClimate,
                        public IEventMessageSubscriber<ClimateIDChangedEventMessage> {
public:
    void OnEvent(ClimateIDChangedEventMessage message) override { OnChangeClimate(message.climateID); }

private:
    void OnEnable() override;
    void OnDisable() override { EventMessageManager::EndSubscribe<ClimateIDChangedEventMessage>(this); }
};

/// Redraws a tilemap, whose climate tiles then read the climate for themselves.
class TilemapClimate : public ClimateFollower {
public:
    static void Describe(Type<TilemapClimate>& type);
    void OnChangeClimate(int climateID) override;

    Ref<Tilemap> tilemap;
};

struct ClimateSpriteInfo {
    static void Describe(Type<ClimateSpriteInfo>& type);

    int id = 0;
    Asset<Sprite> sprite;
};

/// Swaps a sprite with the climate. One it has no entry for leaves the sprite as it is.
class ClimateSprite : public ClimateFollower {
public:
    static void Describe(Type<ClimateSprite>& type);
    void OnChangeClimate(int climateID) override;

    Ref<SpriteRenderer> targetSpriteRenderer;
    std::vector<ClimateSpriteInfo> climates;
};

}  // namespace kelbot
