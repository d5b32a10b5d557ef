/*
 * Checks how tagged widgets are found and how injections bind to them, relay clicks, apply
 * settings and fade, and how labels get their words. The injections are plain objects here, so the
 * tests make the calls of their life cycle by hand: first the tag, then ResolveReference, then
 * OnEnable.
 */
#include "ui/kit/injections.hpp"

#include "core/words/word_data_instance.hpp"
#include "engine/widgets/button.hpp"
#include "engine/widgets/image.hpp"
#include "engine/widgets/label.hpp"
#include "support/widget_test.hpp"
#include "ui/kit/signboard.hpp"

using namespace kelbot;

namespace {

using Tag = UITag::Tag;

class Injections : public WidgetTest {
protected:
    Injections() {
        // One is inactive and shares its tag with Two, which gives both a hidden match under Page
        // and an ambiguous one in the whole scene.
        LoadWidgets(R"(
- name: Page
  children: [{name: One, active: false, components: [Label, UITag: {uiTag: Home_Stage01_Button}]}]
- {name: Two, components: [Label, UITag: {uiTag: Home_Stage01_Button}]}
- {name: Start, components: [Image, Button, UITag: {uiTag: TitleStart}]})");
    }
};

TEST_F(Injections, ATagMustBeUniqueWhereItIsLookedFor) {
    UITag* found = nullptr;
    EXPECT_TRUE(UITag::TryFindUniqueUITag(Tag::Home_Stage01_Button, &Find("Page").GetTransform(), found));
    EXPECT_EQ(found, &Get<UITag>("One"));
    EXPECT_FALSE(UITag::TryFindUniqueUITag(Tag::Unknown, nullptr, found));
    EXPECT_EQ(Logged("UITag"), 0);

    // A null root searches the whole scene. Two matches count as a failure: the result is null and
    // the log lists both paths.
    EXPECT_FALSE(UITag::TryFindUniqueUITag(Tag::Home_Stage01_Button, nullptr, found));
    EXPECT_EQ(found, nullptr);
    EXPECT_EQ(Logged("一致するUITagが複数あります。 Target UI Tag:Home_Stage01_Button(Home_Stage01_Button)"), 1);
    EXPECT_EQ(Logged("    候補[0] : /Canvas/Page/One") + Logged("    候補[1] : /Canvas/Two"), 2);

    TextInjection loose;
    loose.SetTargetUITag(Tag::Home_Stage01_Button);
    loose.ResolveReference();
    // Unlike the unique search, the injection settles for the first match.
    EXPECT_EQ(loose.Text(), &Get<Label>("One"));
}

TEST_F(Injections, AButtonInjectionRelaysClicksAndAppliesOnlyChanges) {
    Button& button = Get<Button>("Start");
    ButtonInjection injection;
    int clicks = 0;
    injection.onClickButton.Add([&] { ++clicks; });
    injection.SetTargetUITag(Tag::TitleStart);
    injection.ResolveReference();
    injection.OnEnable();
    Tap(At("Start"));

    button.interactable = false;
    // The injection already holds true, so it writes nothing and the button stays off; a new
    // target tag makes it apply the value again.
    injection.SetInteractable(true);
    EXPECT_FALSE(button.interactable);
    injection.SetTargetUITag(Tag::HomeDeco);
    EXPECT_TRUE(button.interactable);

    // No widget has HomeDeco: the miss is logged and the old button is kept. Unknown, in contrast,
    // lets the button go.
    injection.ResolveReference();
    EXPECT_EQ(Logged("一致するUITagが見つかりません。"), 1);
    EXPECT_EQ(injection.Button(), &button);
    injection.SetTargetUITag(Tag::Unknown);
    injection.ResolveReference();
    EXPECT_FALSE(injection.Button());

    injection.OnDisable();
    Tap(At("Start"));
    EXPECT_EQ(clicks, 1);
}

TEST_F(Injections, AFaderStartsCoveredAndMovesAtItsSpeed) {
    FaderInjection fader;
    fader.OnEnable(Find("Page"));
    fader.SetTargetFade(false);
    Frames(1, 0.1);
    fader.OnFrame();
    // The cover starts at 1 and falls by 2 a second, so a step of 0.1 seconds leaves 1 - 0.2 =
    // 0.8.
    EXPECT_FLOAT_EQ(fader.Value(), 0.8f);
}

TEST_F(Injections, LabelsTakeTheirWordsWhenTheyStart) {
    // Sign gives no tag and still shows the same word. Bare has no label, and loading it must go
    // through all the same.
    LoadWidgets(R"(
- {name: Text, components: [RichLabel, LocalizeText: {m_tag: COMMON_BUTTON_YES}]}
- {name: Sign, components: [RichLabel, Signboard: {m_text: .}]}
- {name: Bare, components: [LocalizeText, Signboard]})");
    const std::string yes = WordDataInstance::Instance()->GetWordData(WordTag::Tag::COMMON_BUTTON_YES);
    ASSERT_NE(yes, "");
    EXPECT_EQ(Get<Label>("Text").text, yes);
    EXPECT_EQ(Get<Signboard>("Sign").text(), yes);
}

}  // namespace
