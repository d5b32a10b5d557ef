/*
 * Drives the collection screen by taps and checks what it shows for items that are missing, new or
 * already seen. A test first puts items into the save with Collect and then loads the page with
 * Open, from the game's table or from rows of its own. Icons are reached by their index in the tab
 * that is open, and the detail panel is read through the paths of its widgets. What counts as new
 * is checked both on the screen and in the stored save.
 */
#include "core/save/kelbot_save.hpp"
#include "engine/render/material.hpp"
#include "engine/widgets/button.hpp"
#include "engine/widgets/image.hpp"
#include "engine/widgets/label.hpp"
#include "engine/widgets/scrollbar.hpp"
#include "support/widget_test.hpp"
#include "ui/collection/collection_item.hpp"
#include "ui/collection/library_info.hpp"
#include "ui/kit/screen_helpers.hpp"

namespace kelbot {
namespace {

using screens::Word;
using Tab = CollectionMenu::Tab;

class CollectionTest : public WidgetTest {
protected:
    // Changes the save in memory. A test that looks at the stored state has to call CollectionSave
    // as well.
    static void Collect(std::initializer_list<const char*> ids) {
        SaveItemCollectionData& saved = KelbotSave::Instance()->ItemCollectionData();
        for (const char* id : ids) saved.SetRecord(saved.GetOrCreateRecord(id));
    }
    // Loads the data afresh from the prefs, so it sees what was written and not what the game
    // holds in memory. The id needs a stored record, because the result is dereferenced unchecked.
    static bool IsStoredAsNew(std::string_view id) {
        return KelbotSave::LoadPrefs<SaveItemCollectionData>(KelbotSave::SAVE_ITEM_COLLECTION_KEY).GetRecord(id)->isNew;
    }

    /// With the game's own table, or with these rows.
    void Open(std::initializer_list<std::string> rows = {}) {
        // Without rows nothing is set, and the page keeps the table it comes with. Rows replace
        // that table, and all of them share the texts of entry 001.
        std::string page = "- use: UI/Collection/Collection";
        if (rows.size() > 0) page += "\n  set:\n    CollectionMenu.m_CollectionData:\n      CollectionList:";
        for (const std::string& row : rows) {
            page += "\n        - {name: COLLECTION_NAME_001, hint: COLLECTION_HINT_001, info: COLLECTION_INFO_001, " + row + "}";
        }
        LoadWidgets(page);
        Frames();
    }
    CollectionMenu& Menu() { return Get<CollectionMenu>("Collection"); }
    // Valid until the grid is rebuilt, which destroys the icons. An index beyond the current tab
    // throws.
    CollectionItem& Icon(int index) { return *Menu().m_ItemList.at(index); }
    void TapIcon(int index) {
        const SceneObject& icon = Icon(index).GetObject();
        Tap(Canvas::LocalToScreen(icon).Bounds(RectTransform::RectOf(icon)).Center());
    }
    // The wait lets the panel finish fading in; until then a request to close it is ignored.
    void Read(int index) {
        TapIcon(index);
        Wait(0.5);
    }
    void CloseDetail() {
        Tap(At("DetailClose"));
        Wait(0.5);
    }

    bool Shown(std::string_view path) { return Find(path).ActiveInHierarchy(); }
    static bool Shown(const Ref<Image>& image) { return image->GetObject().ActiveInHierarchy(); }
    static bool Masked(const Image& image) { return image.material->GetInt("_MaskOn") == 1; }

    /// A letter for each slot: hidden (-), missing (m), new (n) or collected (c).
    std::string Slots(const std::string& row) {
        std::string slots;
        for (const char* part : {"/Part1", "/Part2", "/Part3", "/Part4"}) {
            const std::string slot = row + part;
            // The order decides: a hidden slot is not looked into, and a masked picture counts as
            // missing before the new mark is considered.
            slots += !Shown(slot) ? '-' : Masked(Get<Image>(slot + "/Picture")) ? 'm' : Shown(slot + "/New") ? 'n' : 'c';
        }
        return slots;
    }
};

TEST_F(CollectionTest, AnEnemyGoesFromUnknownThroughPartialToComplete) {
    Collect({"zude_leg", "zazedave_wing", "zazedave_sting", "zazedave_shell"});
    Open();
    // With none of its parts collected, the entry shows just the question mark, and a tap does not
    // open it.
    EXPECT_TRUE(Shown(Icon(0).m_question) && !Shown(Icon(0).m_image) && !Shown(Icon(0).m_new));
    Read(0);
    EXPECT_FALSE(Menu().IsInfoOpen());

    EXPECT_TRUE(Shown(Icon(1).m_image) && Masked(*Icon(1).m_image) && !Shown(Icon(1).m_question));
    EXPECT_EQ(Icon(1).m_button->image->sprite, Icon(1).m_sprite02);
    Read(1);
    // One part of three is held and has not been seen yet; the fourth slot is unused. Until the
    // entry is complete, the panel masks the portrait, hides the name and gives the hint in place
    // of the information.
    EXPECT_EQ(Slots("Single/Parts"), "mnm-");
    EXPECT_TRUE(Masked(Get<Image>("Single/Portrait/Picture")));
    EXPECT_EQ(Get<Label>("Single/Banner/Label").text, Word(WordTag::Tag::COLLECTION_QUESTION));
    EXPECT_EQ(Get<Label>("Single/About").text, Word("COLLECTION_HINT_002"));
    CloseDetail();

    EXPECT_FALSE(Masked(*Icon(2).m_image));
    EXPECT_EQ(Icon(2).m_button->image->sprite, Icon(2).m_sprite01);
    Read(2);
    EXPECT_FALSE(Masked(Get<Image>("Single/Portrait/Picture")));
    EXPECT_EQ(Get<Label>("Single/Banner/Label").text, Word("COLLECTION_NAME_003"));
    EXPECT_EQ(Get<Label>("Single/About").text, Word("COLLECTION_INFO_003"));
}

TEST_F(CollectionTest, NewMarksAreShownOnceAndSavedWhenThePanelCloses) {
    Collect({"bane_key", "zude_leg"});
    // Stores the records, so that IsStoredAsNew has something to find before the panel first
    // closes.
    KelbotSave::Instance()->CollectionSave();
    Open();
    TapIcon(0);
    Get<LibraryInfo>("Detail").InfoClose();  // Still fading in.
    Wait(0.5);
    // The early close was ignored: the panel is open, and the marks are neither used up nor
    // changed in the save.
    EXPECT_TRUE(Menu().IsInfoOpen() && Shown("Single/Portrait/New") && Shown(Icon(0).m_new));
    EXPECT_TRUE(IsStoredAsNew("bane_key"));

    CloseDetail();
    // Closing clears the marks of the entry that was read and stores that at once. The entry that
    // was not opened keeps its own.
    EXPECT_FALSE(Shown(Icon(0).m_new) || IsStoredAsNew("bane_key"));
    EXPECT_TRUE(Shown(Icon(1).m_new) && IsStoredAsNew("zude_leg"));
    Read(0);
    // The same key is now "c", where a first reading would have given "n".
    EXPECT_EQ(Slots("Single/Parts"), "mcm-");
    EXPECT_FALSE(Shown("Single/Portrait/New"));
}

TEST_F(CollectionTest, SlotsKeepNothingOfTheEntryBefore) {
    Collect({"bane_spring", "bane_key", "bane_foot", "kite", "zude_horn"});
    // The first row fills all four slots, so anything left over would show in the second. An id
    // that is not in the database leaves its slot hidden, like one that is not given.
    Open({"isEnemy: 1, parts1: bane_spring, parts2: bane_key, parts3: bane_foot, parts4: kite",
          "isEnemy: 1, parts1: zude_horn, parts2: not_in_the_database"});
    Read(0);
    EXPECT_EQ(Slots("Single/Parts"), "nnnn");
    CloseDetail();
    Read(1);
    EXPECT_EQ(Slots("Single/Parts"), "n---");
}

TEST_F(CollectionTest, UnusualRowsFindTheirTabAndLayout) {
    Collect({"bane_spring", "kite"});
    Open({"isEnemy: 0", "isEnemy: 0, parts1: bane_spring, parts5: kite, parts6: sandal", "isEnemy: 2, parts1: kite"});
    EXPECT_EQ(Menu().m_ItemList.size(), 1u);
    EXPECT_TRUE(Shown("EnemyFront/Ear/Medal"));
    Tap(At("ItemTab/Ear"));
    // All three rows are found here and one of them was found under the enemy tab too, so the tabs
    // overlap. The part "sandal" was not collected, and this tab has no medal.
    ASSERT_EQ(Menu().m_ItemList.size(), 3u);
    EXPECT_FALSE(Shown("ItemFront/Ear/Medal"));

    // A row without parts counts as complete: it is not masked, carries no new mark and shows its
    // information rather than the hint.
    EXPECT_FALSE(Masked(*Icon(0).m_image) || Shown(Icon(0).m_new));
    Read(0);
    EXPECT_EQ(Get<Label>("Item/About").text, Word("COLLECTION_INFO_001"));
    CloseDetail();

    Read(1);
    EXPECT_TRUE(Shown("Double") && !Shown("Item") && Masked(Get<Image>("Double/Portrait/Picture")));
    // Parts 1 to 4 fill the upper line and 5 to 8 the lower. Here 1 and 5 are new and 6 is
    // missing.
    EXPECT_EQ(Slots("Upper") + Slots("Lower"), "n---nm--");
}

TEST_F(CollectionTest, OnlyAnotherTabRebuildsTheGrid) {
    Open();
    Tap(At("ItemTab/Ear"));
    Get<Scrollbar>("Entries/Bar").SetValue(0);
    // Turns false once the icon is destroyed, which tells a rebuilt grid from one that was left
    // alone.
    const Ref<CollectionItem> first = &Icon(0);
    Tap(At("ItemTab/Ear"));
    EXPECT_TRUE(first);
    EXPECT_EQ(Get<Scrollbar>("Entries/Bar").Value(), 0);

    // A second finger can change the tab under the panel, which destroys the icon that was opened.
    Menu().OnClick_Info(first->m_data, first);
    Menu().OnClick_EnemyTab();
    Wait(0.5);
    EXPECT_FALSE(first);
    // Closing has to work without the icon that opened the panel.
    CloseDetail();
    EXPECT_FALSE(Menu().IsInfoOpen() || Shown("Detail/Sheet"));
}

}  // namespace
}  // namespace kelbot
