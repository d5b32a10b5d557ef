#include "core/save/kelbot_save.hpp"
#include "core/settings/build_settings.hpp"
#include "engine/services/services.hpp"
#include "support/game_test.hpp"

namespace kelbot {
namespace {

class SaveStore : public GameTest {
protected:
    static KelbotSave& Save() { return *KelbotSave::Instance(); }
    static PreferenceStore& Preferences() { return *Services::Get().preferences; }

    /// A block as the `openssl` command reads it from the file, with the build's key and vector.
    std::string Deciphered(const std::string& key) {
        const auto hex = [](std::string_view text) {
            std::string digits;
            for (const unsigned char c : text) digits += Format("{0:X2}", c);
            return digits;
        };
        const BuildSettings& settings = BuildSettings::Get();
        const std::string command = "echo " + FilePreferenceStore(saveFolder.Path()).Get(key) +
                                    " | openssl enc -d -aes-128-cbc -a -A -K " + hex(settings.AES_KEY) +
                                    " -iv " + hex(settings.AES_IV);
        const std::unique_ptr<FILE, decltype(&pclose)> output(popen(command.c_str(), "r"), pclose);
        std::string text(4096, '\0');
        text.resize(std::fread(text.data(), 1, text.size(), output.get()));
        return text;
    }

    void RestartWith(const char* key, const std::string& value) {
        Preferences().Set(key, value);
        Preferences().Flush();
        Restart();
    }
};

TEST_F(SaveStore, EachBlockIsStoredAsEncipheredCompactJson) {
    Save().StageData().AddStageData(2, 3, 1, 1200, 95);
    Save().StageData().AddTutorialFlag(2);
    Save().ItemCollectionData().SetRecord(Save().ItemCollectionData().GetOrCreateRecord("007"));
    Save().GameData().UpdateAchievementFlag(AchievementData::AchivementFlag::DUST_LV2);
    Save().AnalyticsData().UpdateStageClear(0, 0);
    Services::Get().clock = std::make_unique<ManualWallClock>(WallClock::TimePoint());
    Save().AnalyticsData().UpdateLastLogin();
    Save().AllSave();
    Restart();
    Save().AllSave();

    EXPECT_EQ(Deciphered("KELBOT_SYSTEM"),
              R"({"m_Version":0,"m_TermsVersion":0,"m_bgmVolumeLevel":50,"m_sfxVolumeLevel":50,"m_throwType":0,)"
              R"("m_language":2})");
    EXPECT_EQ(Deciphered("KELBOT_STAGE"),
              R"({"m_stageDataList":[{"m_tag":"2_3_1","m_score":1200,"m_time":95}],"m_lastPlayWorld":0,)"
              R"("m_lastPlayLevel":0,"m_HighestClearWorld":-1,"m_HighestClearStage":-1,"m_HighestClearLevel":-1,)"
              R"("m_HighestOpenWorld":0,"m_HighestOpenStage":0,"m_HighestOpenLevel":0,"m_tutorialFlag":4})");
    EXPECT_EQ(Deciphered("KELBOT_ITEM_COLLECTION"), R"({"records":[{"itemCollectionId":"007","collected":0,"isNew":1}]})");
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
    Save().GameData().SetTotalGoal(3);
    Save().ItemCollectionData().SetRecord(Save().ItemCollectionData().GetOrCreateRecord("sock"));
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
    const std::string damaged[] = {
        whole.substr(0, whole.size() - 8),
        "not Base64!",
        KelbotSave::Json2AES("not JSON"),
        KelbotSave::Json2AES("null"),
        KelbotSave::Json2AES("[1]"),
        KelbotSave::Json2AES(R"({"m_lastPlayWorld":4,"m_stageDataList":7})"),
        KelbotSave::Json2AES(R"({"m_lastPlayWorld":99999999999})"),
    };
    int count = 0;
    for (const std::string& value : damaged) {
        RestartWith("KELBOT_STAGE", value);
        logEntries.clear();
        EXPECT_EQ(Save().StageData().LastPlayWorld(), 0);
        EXPECT_EQ(Save().GameData().TotalGoal(), 9);
        EXPECT_EQ(std::ranges::count(logEntries, LogLevel::Warning, &LogEntry::level), 1) << count;
        Save().AllSave();
        EXPECT_EQ(FilePreferenceStore(saveFolder.Path()).Get(Format("KELBOT_STAGE_DAMAGED_{0}", ++count)), value);
    }
}

TEST_F(SaveStore, OddStoredValuesDoNoHarm) {
    Preferences().Set("KELBOT_ANALYTICS_DATA", KelbotSave::Json2AES(R"({"m_StageClear":[true],"m_lastLogin":"soon"})"));
    RestartWith("KELBOT_STAGE", KelbotSave::Json2AES(
                                    R"({"m_stageDataList":[null,{"m_tag":"1_x_0"},{"m_tag":""},{"m_tag":"0_0_0"}]})"));
    EXPECT_EQ(Save().StageData().GetStageRankNum(TotalRating::Poor), 1);
    EXPECT_EQ(Save().StageData().HighestClearWorld(), -1);

    AnalyticsData& analytics = Save().AnalyticsData();
    EXPECT_FALSE(analytics.DaysSinceLastLogin());
    analytics.UpdateStageClear(12, 1);
    analytics.UpdateStageClear(12, 2);
    EXPECT_TRUE(analytics.IsStageClear(0, 0) && analytics.IsStageClear(12, 1));
    EXPECT_FALSE(analytics.IsStageClear(12, 2) || analytics.IsStageClear(-1, 0));
}

TEST(SaveBlocks, StageRecordsAreOverwrittenInPlace) {
    SaveStageData data;
    data.AddStageData(0, 0, 0, 1200, 95);
    const StageData* record = data.GetStageData(0, 0, 0);
    for (int stage = 1; stage < 20; ++stage) data.AddStageData(0, stage, 0, 1, 1);
    data.AddStageData(0, 0, 0, 800, 10);
    EXPECT_EQ(record->Score(), 800);
    EXPECT_EQ(data.GetStageData(0, 0, 1), nullptr);

    data.AddTutorialFlag(33);
    EXPECT_TRUE(data.GetTutorialFlag(1));
    EXPECT_FALSE(data.GetTutorialFlag(2));
}

TEST(SaveBlocks, OnlyAnItemOfANewIdIsMarkedAsNew) {
    SaveItemCollectionData data;
    const auto first = data.GetOrCreateRecord("sock");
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
