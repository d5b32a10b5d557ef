/*
 * Opens the options panel and checks its volumes, stacked pages, layouts, lock and links. Open and
 * Click wait half a second so that a page can finish moving, because the panel is locked until
 * then; a test that looks at the lock acts without that wait. Stored loads the saved values from
 * storage, apart from the live ones in KelbotSave.
 */
#include "ui/options/option.hpp"

#include "core/save/kelbot_save.hpp"
#include "core/settings/build_settings.hpp"
#include "engine/audio/audio_mixer.hpp"
#include "engine/services/services.hpp"
#include "engine/widgets/label.hpp"
#include "engine/widgets/slider.hpp"
#include "support/widget_test.hpp"
#include "ui/options/other.hpp"
#include "ui/title/kelbot_web_view.hpp"

namespace kelbot {
namespace {

class OptionTest : public WidgetTest {
protected:
    void Open(const std::string& layout = "HOME") {
        LoadWidgets("- {use: UI/Options/Option, set: {Option.m_menuType: " + layout + "}}\n- use: UI/Title/WebDialog");
        Panel().In();
        Wait(0.5);
    }
    void Click(std::string_view button) {
        Tap(At(button));
        Wait(0.5);
    }
    Option& Panel() { return Get<Option>("Option"); }
    bool Shown(std::string_view path) { return Find(path).ActiveInHierarchy(); }

    static SaveSystemData Stored() { return KelbotSave::LoadPrefs<SaveSystemData>(KelbotSave::SAVE_SYSTEM_KEY); }
    static float Gain(std::string_view group) { return Resources::Require<AudioMixer>("Sound/KelbotAudioMixer")->FindGroup(group)->Gain(); }
};

TEST_F(OptionTest, VolumesSoundAtOnceButAreSavedOnlyByClosing) {
    Open();
    Get<Slider>("Music/Slider").SetValue(0);
    Get<Slider>("Effects/Slider").SetValue(57.8f);
    Click("Push");
    EXPECT_TRUE(Shown("Music/Silent") && !Shown("Music/Sounding") && Shown("Effects/Sounding"));
    // The level is cut to a whole number before it is used: 57.8 shows as 57 and gives a gain of
    // 0.57.
    EXPECT_EQ(Get<Label>("Effects/Level").text, "57");
    EXPECT_LT(Gain("BGM"), 0.001f);
    EXPECT_NEAR(Gain("SE"), 0.57f, 0.001f);
    // The mixer has already followed the sliders, but the save data keeps its old values until
    // Close.
    EXPECT_EQ(KelbotSave::Instance()->SystemData().BgmVolumeLevel(), 50);
    EXPECT_EQ(KelbotSave::Instance()->SystemData().ThrowType(), 0);

    Panel().Close();
    EXPECT_EQ(Stored().BgmVolumeLevel(), 0);
    EXPECT_EQ(Stored().SfxVolumeLevel(), 57);
    EXPECT_EQ(Stored().ThrowType(), 1);
}

TEST_F(OptionTest, CloseTakesOutOnePageAtATimeAndSavesEachTime) {
    Open();
    Click("Push");
    Click("More");
    // Click would wait out the move, and the lock checked next would be gone.
    Tap(At("Credits"));
    EXPECT_TRUE(Panel().IsLock());
    Wait(0.5);

    // The pages are listed from the top of the stack down, the order in which Close takes them
    // out.
    for (const char* top : {"OptionDialog", "Other", "Settings"}) {
        EXPECT_TRUE(Shown(top)) << top;
        EXPECT_FALSE(Panel().IsLock()) << top;
        Panel().Close();
        // Checked before the wait, because the save happens in Close itself and not when the page
        // has left.
        EXPECT_EQ(Stored().ThrowType(), 1);
        Wait(0.5);
        EXPECT_FALSE(Shown(top)) << top;
    }
}

TEST_F(OptionTest, EachLayoutHasItsOwnWayOut) {
    Open("HOME");
    EXPECT_EQ(Find("Base").GetTransform().LocalPosition().y, 103);
    EXPECT_TRUE(Shown("More") && Shown("Achievements") && !Shown("OptionClose"));

    Open("GAME");
    EXPECT_EQ(Find("Base").GetTransform().LocalPosition().y, 0);
    EXPECT_FALSE(Shown("More") || Shown("Achievements"));
    int closings = 0;
    Panel().SetCloseCallback([&] { ++closings; });
    Click("OptionClose");
    EXPECT_EQ(closings, 1);

    // After the panel has been off and on, another close must not call the callback a second time.
    Panel().SetEnabled(false);
    Panel().SetEnabled(true);
    Panel().OnClick_Close();
    EXPECT_EQ(closings, 1);
}

TEST_F(OptionTest, TheAchievementErrorAndTheWebPageGiveTheLockBack) {
    Open();
    Panel().ShowAchievementError();
    EXPECT_TRUE(Panel().IsLock());
    Wait(0.5);
    EXPECT_TRUE(Shown("AchievementError") && !Panel().IsLock());

    // No web page was opened in this test, yet its close handler must take the lock and give it
    // back just like the other.
    for (const auto close : {&Option::OnClickAchievementErrorClose, &Option::OnClick_WebViewClose}) {
        (Panel().*close)();
        EXPECT_TRUE(Panel().IsLock());
        Wait(0.5);
        EXPECT_FALSE(Shown("AchievementError") || Panel().IsLock());
    }
}

TEST_F(OptionTest, WebPagesWaitUntilThePageIsFullyShown) {
    Open();
    Tap(At("More"));
    // Two frames leave the page still moving in. The press is dropped, not kept for later: a
    // second on, no browser has opened.
    Frames(2);
    Get<Other>("Other").OnClick_Privacy();
    Wait(1);
    EXPECT_FALSE(Shown("Browser"));
    Click("Privacy");
    EXPECT_TRUE(KelbotWebView::Instance()->IsisPrivacyPolicy());
}

TEST_F(OptionTest, TheSupportMailIsEscapedAndInTheSavedLanguage) {
    Open();
    Click("More");
    Device& device = *Services::Get().device;
    // Unless escaped, & and = in the name would be read as the start of another field of the
    // address.
    device.name = "A&cc=B";
    const std::string rule(48, '-');
    const auto mail = [](std::string_view subject, const std::string& body) {
        return "mailto:" + BuildSettings::Get().supportAddress + "?subject=" + EscapeAddressData(subject) +
               "&body=" + EscapeAddressData(body);
    };

    // With None the mail is in English. Both addresses are compared at the end, in the order they
    // were opened.
    for (const auto language : {SELECT_LANGUAGE_TYPE::None, SELECT_LANGUAGE_TYPE::Japanese}) {
        KelbotSave::Instance()->SystemData().SetLanguage(language);
        Click("Mail");
    }
    EXPECT_THAT(device.openedAddresses,
                testing::ElementsAre(
                    mail("Pebblix! Contact us", "\"Content of inquiry\"\n\n* Please fill in the following.\n" + rule +
                                                    "\n\"App version\"\n1.0.3\n\"Model name\"\nA&cc=B\n"
                                                    "\"OS version\"\nTest system\n\"Your name\""),
                    mail("Pebblix!お問い合わせ", "【お問い合わせ内容】\n\n※以下、ご記入お願いいたします。\n" + rule +
                                                     "\n【アプリバージョン】\n1.0.3\n【機種名】\nA&cc=B\n"
                                                     "【OSバージョン】\nTest system\n【お客様のお名前】")));
}

}  // namespace
}  // namespace kelbot
