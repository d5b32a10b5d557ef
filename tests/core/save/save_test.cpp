/*
 * Stores, damages and reloads the player's save to check what is written and what a later run
 * makes of it. The store loads its blocks on the first `Save()` of a run, so the tests put text
 * into the preferences, restart, and then count warnings and read values. `Json2AES` makes blocks
 * that decipher well but hold chosen JSON, and `Deciphered` reads a block from the disk with a
 * separate tool. The last tests use the data classes alone, without a store.
 */
#include <fstream>

#include "core/save/kelbot_save.hpp"
#include "core/settings/build_settings.hpp"
#include "core/tables/item_collection_database.hpp"
#include "engine/services/services.hpp"
#include "support/game_test.hpp"

namespace kelbot {
namespace {

std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream input(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(input), {}};
}

class SaveStore : public GameTest {
protected:
    static KelbotSave& Save() { return *KelbotSave::Instance(); }
    static PreferenceStore& Preferences() { return *Services::Get().preferences; }

    /// A block as the `openssl` command reads it from the file, with the build's key and vector.
    std::string Deciphered(const std::string& key) {
        // `openssl` wants the key and vector as hex digits, two for each byte. The loop variable
        // is unsigned so that a byte of 0x80 or more is not widened as a negative number.
        const auto hex = [](std::string_view text) {
            std::string digits;
            for (const unsigned char c : text) digits += Format("{0:X2}", c);
            return digits;
        };
        const BuildSettings& settings = BuildSettings::Get();
        // A new FilePreferenceStore reads the folder itself, so this sees what has reached the
        // disk and not what a running store has in memory.
        const std::string command = "echo " + FilePreferenceStore(saveFolder.Path()).Get(key) +
                                    " | openssl enc -d -aes-128-cbc -a -A -K " + hex(settings.AES_KEY) +
                                    " -iv " + hex(settings.AES_IV);
        const std::unique_ptr<FILE, decltype(&pclose)> output(popen(command.c_str(), "r"), pclose);
        // Text beyond 4096 bytes would be cut off, so longer blocks need a larger buffer.
        std::string text(4096, '\0');
        text.resize(std::fread(text.data(), 1, text.size(), output.get()));
        return text;
    }

    void RestartWith(const char* key, const std::string& value) {
        Preferences().Set(key, value);
        // The value must be on disk before the restart, as the next run reads it from there.
        Preferences().Flush();
        Restart();
    }

    /// The warnings logged as the store loads the blocks.
    long WarningsOnLoad() {
        // The log is emptied first, and `Save()` then has to be the run's first use of the store:
        // once the blocks are loaded, this would count 0.
        logEntries.clear();
        Save();
        return std::ranges::count(logEntries, LogLevel::Warning, &LogEntry::level);
    }
};

TEST_F(SaveStore, EachBlockIsStoredAsEncipheredCompactJson) {
    Save().StageData().AddStageData(2, 3, 1, 1200, 95);
    // Flag 2 is stored as bit 2, hence the 4 in `m_tutorialFlag` below.
    Save().StageData().AddTutorialFlag(2);
    Save().ItemCollectionData().SetRecord(Save().ItemCollectionData().GetOrCreateRecord("kite"));
    Save().GameData().UpdateAchievementFlag(AchievementData::AchivementFlag::DUST_LV2);
    Save().AnalyticsData().UpdateStageClear(0, 0);
    // A fixed clock makes the stored login the same text each time the test runs.
    Services::Get().clock = std::make_unique<ManualWallClock>(WallClock::TimePoint());
    Save().AnalyticsData().UpdateLastLogin();
    Save().AllSave();
    // The blocks are loaded and saved once more, so the texts below have passed through reading as
    // well as writing.
    Restart();
    Save().AllSave();

    EXPECT_EQ(Deciphered("KELBOT_SYSTEM"),
              R"({"m_Version":0,"m_TermsVersion":0,"m_bgmVolumeLevel":50,"m_sfxVolumeLevel":50,"m_throwType":0,)"
              R"("m_language":2})");
    EXPECT_EQ(Deciphered("KELBOT_STAGE"),
              R"({"m_stageDataList":[{"m_tag":"2_3_1","m_score":1200,"m_time":95}],"m_lastPlayWorld":0,)"
              R"("m_lastPlayLevel":0,"m_HighestClearWorld":-1,"m_HighestClearStage":-1,"m_HighestClearLevel":-1,)"
              R"("m_HighestOpenWorld":0,"m_HighestOpenStage":0,"m_HighestOpenLevel":0,"m_tutorialFlag":4})");
    EXPECT_EQ(Deciphered("KELBOT_ITEM_COLLECTION"), R"({"records":[{"itemCollectionId":"kite","collected":0,"isNew":1}]})");
    EXPECT_EQ(Deciphered("KELBOT_GAME_DATA"),
              R"({"m_prologueFlag":false,"m_endingFlag":false,"m_totalGoal":0,"m_totalDust":0,"m_resultNotAdsCount":0,)"
              R"("m_resultAdsFlag":false,"m_reviewFlag":false,"m_agreeFlag":false,"m_firstCollection":0,)"
              R"("m_achievementFlag":[{"index":6,"flag":true}]})");
    std::string clears = "true";
    for (int i = 1; i < 50; ++i) clears += ",false";
    EXPECT_EQ(Deciphered("KELBOT_ANALYTICS_DATA"),
              R"({"m_bStartup":false,"m_StageClear":[)" + clears + R"(],"m_lastLogin":"-8602016068854775808"})");
}

TEST_F(SaveStore, TheDeviceChoosesTheLanguageOnlyUntilOneIsSaved) {
    Services::Get().device->language = "ja";
    EXPECT_EQ(Save().SystemData().Language(), SELECT_LANGUAGE_TYPE::Japanese);
    // Choosing a language from the device writes nothing, which is why the next run chooses again.
    EXPECT_TRUE(std::filesystem::is_empty(saveFolder.Path()));
    Restart();
    EXPECT_EQ(Save().SystemData().Language(), SELECT_LANGUAGE_TYPE::English);
    Save().AllSave();
    Restart();
    Services::Get().device->language = "ja";
    EXPECT_EQ(Save().SystemData().Language(), SELECT_LANGUAGE_TYPE::English);
}

TEST_F(SaveStore, APartialSaveWritesOnlyItsBlock) {
    Save().GameData().SetAgreeFlag(true);
    Save().SystemData().SetThrowType(1);
    Save().GameDataSave();
    // Set after its block was saved, and the collection's save does not touch that block, so the 3
    // is lost.
    Save().GameData().SetTotalGoal(3);
    Save().ItemCollectionData().SetRecord(Save().ItemCollectionData().GetOrCreateRecord("lantern"));
    Save().CollectionSave();
    Restart();
    EXPECT_TRUE(Save().GameData().AgreeFlag());
    EXPECT_EQ(Save().ItemCollectionData().GetRecordNum(), 1);
    EXPECT_EQ(Save().GameData().TotalGoal(), 0);
    EXPECT_EQ(Save().SystemData().ThrowType(), 0);
}

TEST_F(SaveStore, ADamagedBlockStartsAfreshAloneAndIsKept) {
    Save().GameData().SetTotalGoal(9);
    Save().AllSave();
    const std::string whole = Preferences().Get("KELBOT_STAGE");
    // Shortened by 8 characters, the text is still valid Base64 but loses 4 to 6 bytes, so its
    // last cipher block of 16 is incomplete. The others fail in turn as Base64, as JSON, as an
    // object, and by nesting 10,000 deep.
    const std::string damaged[] = {
        whole.substr(0, whole.size() - 8),
        "not Base64!",
        KelbotSave::Json2AES("not JSON"),
        KelbotSave::Json2AES("null"),
        KelbotSave::Json2AES("[1]"),
        KelbotSave::Json2AES(R"({"m_lastPlayWorld":)" + std::string(10'000, '[') + std::string(10'000, ']') + "}"),
    };
    int count = 0;
    for (const std::string& value : damaged) {
        RestartWith("KELBOT_STAGE", value);
        logEntries.clear();
        EXPECT_EQ(Save().StageData().LastPlayWorld(), 0);
        EXPECT_EQ(Save().GameData().TotalGoal(), 9);
        EXPECT_EQ(std::ranges::count(logEntries, LogLevel::Warning, &LogEntry::level), 1) << count;
        Save().AllSave();
        // The number goes up with each damaged block, so a later copy does not replace an earlier
        // one, and the text kept is the stored one unchanged.
        EXPECT_EQ(FilePreferenceStore(saveFolder.Path()).Get(Format("KELBOT_STAGE_DAMAGED_{0}", ++count)), value);
    }
}

/// Each value that the game cannot use is put right alone, with a warning, and the block as it was is kept aside.
TEST_F(SaveStore, AValueTheGameCannotUseTakesItsDefaultAndTheRestIsKept) {
    Save().StageData().AddStageData(1, 2, 0, 700, 40);
    Save().StageData().SetHighestOpenWorld(2);
    Save().StageData().SetLastPlayWorld(1);
    Save().AllSave();
    // Spliced into most of the stage cases below, to show these values surviving next to a bad
    // one.
    const std::string rest = R"("m_stageDataList":[{"m_tag":"1_2_0","m_score":700,"m_time":40}],"m_HighestOpenWorld":2)";

    struct Case {
        const char* key;
        std::string json;
        int warnings;
        std::function<void()> check;
    };
    // The store is made anew by each restart.
    const auto stage = []() -> SaveStageData& { return Save().StageData(); };
    const auto restKept = [&] {
        ASSERT_TRUE(stage().GetStageData(1, 2, 0));
        EXPECT_EQ(stage().GetStageData(1, 2, 0)->Score(), 700);
        EXPECT_EQ(stage().HighestOpenWorld(), 2);
    };
    const auto playedAt = [&](int world, int level) {
        // `world` and `level` are copied because the returned check runs after this call has
        // ended; the rest is captured by reference and lives as long as the test.
        return [&, world, level] {
            restKept();
            EXPECT_EQ(stage().LastPlayWorld(), world);
            EXPECT_EQ(stage().LastPlayLevel(), level);
        };
    };
    // `warnings` counts the repairs. A world of 40 is out of range and becomes 0; with a world of
    // 2 and a level of -1 just the level changes. Wrong types and numbers too large for an int are
    // treated in the same way.
    const Case cases[] = {
        {"KELBOT_STAGE", "{" + rest + R"(,"m_lastPlayWorld":40})", 1, playedAt(0, 0)},
        {"KELBOT_STAGE", "{" + rest + R"(,"m_lastPlayWorld":-5,"m_lastPlayLevel":77})", 2, playedAt(0, 0)},
        {"KELBOT_STAGE", "{" + rest + R"(,"m_lastPlayWorld":2,"m_lastPlayLevel":-1})", 1, playedAt(2, 0)},
        {"KELBOT_STAGE", "{" + rest + R"(,"m_lastPlayWorld":"two","m_lastPlayLevel":[1]})", 2, playedAt(0, 0)},
        {"KELBOT_STAGE", "{" + rest + R"(,"m_lastPlayWorld":99999999999,"m_tutorialFlag":-1})", 1,
         [&] {
             playedAt(0, 0)();
             // -1 has every bit set, so it is a usable set of flags and gives no warning; the one
             // warning is for the world.
             EXPECT_TRUE(stage().GetTutorialFlag(31));
         }},
        {"KELBOT_STAGE", "{" + rest + R"(,"m_HighestOpenStage":-3,"m_HighestClearWorld":40,"m_HighestClearStage":1})",
         3,
         [&] {
             // -3 and 40 are out of range, and the clear stage of 1 falls with its world, as the
             // parts of a position stand together: three warnings.
             restKept();
             EXPECT_EQ(stage().HighestOpenStage(), 0);
             EXPECT_EQ(stage().HighestClearWorld(), -1);
             EXPECT_EQ(stage().HighestClearStage(), -1);
         }},
        {"KELBOT_STAGE",
         R"({"m_stageDataList":[{"m_tag":"9_0_0"},{"m_tag":"1_2_0","m_score":700,"m_time":40},7,{"m_tag":"01_0_0"},)"
         R"({"m_tag":"1_2_0","m_score":5},{"m_tag":"0_0_0","m_score":-1,"m_time":"soon","extra":1}],)"
         R"("m_HighestOpenWorld":2,"m_unknown":{"a":[1]}})",
         8,
         [&] {
             // Eight warnings: world 9, the 7, the tag with a leading zero, the second "1_2_0",
             // the score of -1, the time "soon", and the unknown `extra` and `m_unknown`. The
             // first record of a tag wins, so the score stays 700.
             restKept();
             ASSERT_TRUE(stage().GetStageData(0, 0, 0));
             EXPECT_EQ(stage().GetStageData(0, 0, 0)->Score(), 0);
             EXPECT_EQ(stage().GetStageRankNum(TotalRating::Poor), 2);
         }},
        {"KELBOT_SYSTEM", R"({"m_bgmVolumeLevel":150,"m_sfxVolumeLevel":0,"m_throwType":1,"m_language":9})", 2,
         [&] {
             EXPECT_EQ(Save().SystemData().BgmVolumeLevel(), 50);
             EXPECT_EQ(Save().SystemData().SfxVolumeLevel(), 0);
             EXPECT_EQ(Save().SystemData().ThrowType(), 1);
             EXPECT_EQ(Save().SystemData().Language(), SELECT_LANGUAGE_TYPE::English);
         }},
        {"KELBOT_GAME_DATA",
         R"({"m_totalGoal":-4,"m_totalDust":2147483647,"m_agreeFlag":"yes","m_prologueFlag":true,)"
         R"("m_firstCollection":3,"m_achievementFlag":[{"index":99,"flag":true},{"index":2,"flag":true},)"
         R"({"index":2,"flag":false}]})",
         6,
         [&] {
             const SaveGameData& game = Save().GameData();
             // Six repairs, among them the second entry for index 2. The first one wins here too,
             // so the flag stays true.
             EXPECT_EQ(game.TotalGoal(), 0);
             EXPECT_EQ(game.TotalDust(), 0);
             EXPECT_FALSE(game.AgreeFlag());
             EXPECT_TRUE(game.PrologueFlag());
             EXPECT_EQ(game.FirstCollection(), SaveGameData::NONE);
             EXPECT_TRUE(game.CheckAchievementFlag(AchievementData::AchivementFlag::GOAL_LV3));
         }},
        {"KELBOT_ITEM_COLLECTION",
         R"({"records":[{"itemCollectionId":"kite","collected":3,"isNew":1},{"itemCollectionId":"no such"},)"
         R"({"itemCollectionId":"kite","collected":9},{"itemCollectionId":"lantern","collected":-2,"isNew":7}]})",
         4,
         [&] {
             const SaveItemCollectionData& items = Save().ItemCollectionData();
             // The unknown id and the second "kite" are dropped, while "lantern" stays and has its
             // count put back to 0.
             EXPECT_EQ(items.GetRecordNum(), 2);
             EXPECT_EQ(items.GetRecord("kite")->collected, 3);
             EXPECT_EQ(items.GetRecord("lantern")->collected, 0);
         }},
    };
    std::map<std::string, std::string> whole;
    for (const Case& wrong : cases) whole[wrong.key] = Preferences().Get(wrong.key);
    std::map<std::string, int> asides;
    for (const Case& wrong : cases) {
        SCOPED_TRACE(wrong.json);
        const std::string stored = KelbotSave::Json2AES(wrong.json);
        RestartWith(wrong.key, stored);
        EXPECT_EQ(WarningsOnLoad(), wrong.warnings);
        wrong.check();
        // Put right and stored, the block is read as it is from then on; as it was, it is kept aside once.
        Save().AllSave();
        EXPECT_EQ(Preferences().Get(Format("{0}_DAMAGED_{1}", wrong.key, ++asides[wrong.key])), stored);
        Restart();
        EXPECT_EQ(WarningsOnLoad(), 0);
        wrong.check();
        // Puts the block back as it was before the cases, so the next one starts with a single bad
        // block.
        RestartWith(wrong.key, whole[wrong.key]);
    }
}

TEST_F(SaveStore, PositionsAreMadeToAgreeWhereTheHomeScreenNeedsThem) {
    struct Case {
        std::string json;
        // Both in the order world, stage, level; -1 throughout means that nothing has been
        // cleared.
        std::array<int, 3> open, cleared;
        int lastWorld, lastLevel = 0;
        int warnings = 1;
    };
    // The level weighs more than the world when positions are compared. In the second case a clear
    // at level 1 of world 0 lies beyond the open world 5 at level 0, so the open position becomes
    // 0, 0, 1. In the last case level 1 is open, so world 5 at level 0 needs no repair.
    const Case cases[] = {
        // A clear beyond the open stage opens it, since only an open stage can be cleared; and the next stage is then
        // opened on the page of that world.
        {R"("m_HighestClearWorld":3,"m_HighestClearStage":1,"m_HighestClearLevel":0)", {3, 1, 0}, {3, 1, 0}, 3, 0, 2},
        {R"("m_HighestClearWorld":0,"m_HighestClearStage":0,"m_HighestClearLevel":1,"m_HighestOpenWorld":5)",
         {0, 0, 1}, {0, 0, 1}, 0},
        {R"("m_HighestClearWorld":2,"m_HighestClearStage":3,"m_HighestClearLevel":0,"m_HighestOpenWorld":2,)"
         R"("m_HighestOpenStage":3,"m_lastPlayWorld":1)",
         {2, 3, 0}, {2, 3, 0}, 2},
        // Part of a position is no position.
        {R"("m_HighestClearWorld":2,"m_HighestClearStage":-1,"m_HighestClearLevel":0,"m_HighestOpenWorld":2)",
         {2, 0, 0}, {-1, -1, -1}, 0},
        // A last world and difficulty with no open stage are taken back to the furthest open stage's.
        {R"("m_HighestOpenWorld":1,"m_HighestOpenLevel":1,"m_lastPlayWorld":4,"m_lastPlayLevel":1)", {1, 0, 1},
         {-1, -1, -1}, 1, 1},
        {R"("m_HighestOpenWorld":3,"m_lastPlayWorld":1,"m_lastPlayLevel":2)", {3, 0, 0}, {-1, -1, -1}, 3, 0},
        {R"("m_HighestOpenWorld":3,"m_HighestOpenLevel":1,"m_lastPlayWorld":5,"m_lastPlayLevel":0)", {3, 0, 1},
         {-1, -1, -1}, 5, 0, 0},
    };
    for (const Case& wrong : cases) {
        RestartWith("KELBOT_STAGE", KelbotSave::Json2AES("{" + wrong.json + "}"));
        SCOPED_TRACE(wrong.json);
        // A position is repaired as a whole with one warning: with world 3 open, a last world of 1
        // and level of 2 become 3 and 0 and count once.
        EXPECT_EQ(WarningsOnLoad(), wrong.warnings);
        const SaveStageData& stage = Save().StageData();
        EXPECT_EQ((std::array{stage.HighestOpenWorld(), stage.HighestOpenStage(), stage.HighestOpenLevel()}), wrong.open);
        EXPECT_EQ((std::array{stage.HighestClearWorld(), stage.HighestClearStage(), stage.HighestClearLevel()}),
                  wrong.cleared);
        EXPECT_EQ(stage.LastPlayWorld(), wrong.lastWorld);
        EXPECT_EQ(stage.LastPlayLevel(), wrong.lastLevel);
    }
}

/// However far the player has come, what the game stores is read back as it is, with nothing to put right.
TEST_F(SaveStore, WhatTheGameWritesNeedsNoRepair) {
    SaveStageData& stage = Save().StageData();
    for (int level = 0; level < 3; ++level) {
        for (int world = 0; world < 6; ++world) {
            for (int at = 0; at < 4; ++at) stage.AddStageData(world, at, level, 100 * world + at, 180);
        }
    }
    stage.SetHighestOpenWorld(5);
    stage.SetHighestOpenStage(3);
    stage.SetHighestOpenLevel(2);
    stage.SetHighestClearWorld(5);
    stage.SetHighestClearStage(3);
    stage.SetHighestClearLevel(2);
    stage.SetLastPlayWorld(5);
    stage.SetLastPlayLevel(2);
    stage.AddTutorialFlag(1);
    stage.AddTutorialFlag(2);
    for (const std::string& id : ItemCollectionDatabase::Instance()->ItemCollectionIdList()) {
        const auto record = Save().ItemCollectionData().GetOrCreateRecord(id);
        record->collected = 12;
        Save().ItemCollectionData().SetRecord(record);
    }
    for (int index = 0; index < static_cast<int>(AchievementData::AchivementFlag::MAX); ++index) {
        Save().GameData().UpdateAchievementFlag(static_cast<AchievementData::AchivementFlag>(index));
    }
    Save().GameData().SetTotalDust(123'456);
    Save().GameData().SetFirstCollection(SaveGameData::CHECKED);
    Save().SystemData().SetBgmVolumeLevel(100);
    Save().SystemData().SetSfxVolumeLevel(0);
    Save().SystemData().SetThrowType(1);
    for (int world = 0; world < 6; ++world) Save().AnalyticsData().UpdateStageClear(world, 3);
    Save().AnalyticsData().UpdateLastLogin();
    Save().AllSave();
    // Taken before the restart, to be compared with what the next run writes. Loading must change
    // no value, not even the last login, or the files would differ.
    const std::string written = ReadAll(std::filesystem::path(saveFolder.Path()) / "prefs.json");

    Restart();
    EXPECT_EQ(WarningsOnLoad(), 0);
    Save().AllSave();
    EXPECT_EQ(ReadAll(std::filesystem::path(saveFolder.Path()) / "prefs.json"), written);
    EXPECT_LT(written.size(), 16'000u);
}

TEST_F(SaveStore, OddStoredValuesDoNoHarm) {
    Preferences().Set("KELBOT_ANALYTICS_DATA", KelbotSave::Json2AES(R"({"m_StageClear":[true],"m_lastLogin":"soon"})"));
    RestartWith("KELBOT_STAGE", KelbotSave::Json2AES(
                                    R"({"m_stageDataList":[null,{"m_tag":"1_x_0"},{"m_tag":""},{"m_tag":"0_0_0"}]})"));
    EXPECT_EQ(Save().StageData().GetStageRankNum(TotalRating::Poor), 1);
    EXPECT_EQ(Save().StageData().HighestClearWorld(), -1);

    AnalyticsData& analytics = Save().AnalyticsData();
    EXPECT_FALSE(analytics.DaysSinceLastLogin());
    // The stored list has one entry, so it has to grow for (12, 1), while (12, 2) is outside what
    // is kept and is dropped.
    analytics.UpdateStageClear(12, 1);
    analytics.UpdateStageClear(12, 2);
    EXPECT_TRUE(analytics.IsStageClear(0, 0) && analytics.IsStageClear(12, 1));
    EXPECT_FALSE(analytics.IsStageClear(12, 2) || analytics.IsStageClear(-1, 0));
}

TEST(SaveBlocks, StageRecordsAreOverwrittenInPlace) {
    SaveStageData data;
    data.AddStageData(0, 0, 0, 1200, 95);
    // This pointer must stay good while 19 more records are added and the first is overwritten, so
    // records may not move in memory.
    const StageData* record = data.GetStageData(0, 0, 0);
    for (int stage = 1; stage < 20; ++stage) data.AddStageData(0, stage, 0, 1, 1);
    // The newer result replaces the older one even though its score is lower.
    data.AddStageData(0, 0, 0, 800, 10);
    EXPECT_EQ(record->Score(), 800);
    EXPECT_EQ(data.GetStageData(0, 0, 1), nullptr);

    // The flag number wraps at 32: 33 % 32 = 1, so flag 1 is set.
    data.AddTutorialFlag(33);
    EXPECT_TRUE(data.GetTutorialFlag(1));
    EXPECT_FALSE(data.GetTutorialFlag(2));
}

TEST(SaveBlocks, OnlyAnItemOfANewIdIsMarkedAsNew) {
    SaveItemCollectionData data;
    const auto first = data.GetOrCreateRecord("sock");
    // Neither call stores anything, so this is a second, separate record of the same id.
    const auto second = data.GetOrCreateRecord("sock");
    EXPECT_EQ(data.GetRecordNum(), 0);
    data.SetRecord(first);
    EXPECT_EQ(first->isNew, 1);
    data.SetRecord(second);
    data.SetRecord(second);
    EXPECT_EQ(data.GetRecord("sock"), second);
    EXPECT_EQ(second->isNew, 0);
    EXPECT_EQ(data.GetRecordNum(), 1);
    EXPECT_THROW(data.SetRecord(nullptr), ArgumentNullError);
    data.ResetRecord("sock");
    EXPECT_EQ(data.GetRecordNum(), 0);
}

}  // namespace
}  // namespace kelbot
