/*
 * Tests small development aids that share no scene: the order and filling of the scene list, the
 * stage menu's checks, the build date, locked object flags, mirrored values and the wind's colour.
 * Tests that depend on today's date put a manual clock into Services through SetLocalDate before
 * they run the code that reads it.
 */
#include "character/controls/qf_carousel.hpp"
#include "debug/selector/stage_scenes.hpp"
#include "debug/tools/extra_gizmo_colors_settings.hpp"
#include "debug/tools/hide_flags_override.hpp"
#include "debug/tools/mirroring_base.hpp"
#include "debug/tools/test_tools.hpp"
#include "engine/services/services.hpp"
#include "engine/widgets/label.hpp"
#include "support/game_test.hpp"

namespace kelbot {
namespace {

using DevelopmentTools = GameTest;
using Entry = StageScenes::Scene;
using By = Entry::ComparerMethodType;

// std::tm counts years from 1900 and months from 0, so 3 March 2025 is held as 125, 2 and 3.
// mktime takes these as local time, and -1 lets it find out whether summer time applies.
void SetLocalDate(int year, int month, int day) {
    std::tm noon{};
    noon.tm_year = year - 1900;
    noon.tm_mon = month - 1;
    noon.tm_mday = day;
    noon.tm_hour = 12;
    noon.tm_isdst = -1;
    Services::Get().clock =
        std::make_unique<ManualWallClock>(std::chrono::system_clock::from_time_t(std::mktime(&noon)));
}

Entry Named(std::string name, int index, std::string stamp = {}) {
    Entry entry;
    entry.sceneName = std::move(name);
    entry.index = index;
    entry.timeStamp = std::move(stamp);
    return entry;
}

TEST_F(DevelopmentTools, ScenesCompareByEachRuleInTurn) {
    SetLocalDate(2025, 3, 3);
    // INT_MIN minus 2 overflows, so an index rule that subtracts could give the wrong sign here.
    Entry first = Named("cave", INT_MIN, "2025/03/04 00:00:00"), second = Named("cave", 2, "soon");
    Entry other = Named("Dune", 0);
    const Entry::CombinedComparer nameThenIndex{{{By::Name}, {By::Index}}};
    EXPECT_LT(nameThenIndex.Compare(first, second), 0);
    // By character code the capital D would come before c, so this holds only if case is ignored.
    EXPECT_LT(nameThenIndex.Compare(second, other), 0);
    EXPECT_EQ(nameThenIndex.Compare(other, other), 0);

    // "soon" is no date, so the comparison puts the clock's present time in its place and writes
    // it back into the entry. The first stamp, on 4 March, is then later than noon on 3 March.
    EXPECT_GT(Entry::Comparer{By::TimeStamp}.Compare(first, second), 0);
    EXPECT_EQ(second.timeStamp, "2025/03/03 12:00:00");
}

TEST_F(DevelopmentTools, TheSceneListFillsOnlyWhatIsEmptyAndChecksPositions) {
    StageScenes scenes;
    scenes.Add(Named("B", 0));
    scenes.Insert(0, Named("A", 0));
    scenes[0].titleName = "Kept";
    scenes.FillEmptyTitleNameAndDescrpition();
    EXPECT_EQ(scenes[0].titleName, "Kept");
    EXPECT_EQ(scenes[1].titleName, "B");
    EXPECT_EQ(scenes[1].description, "B\n[AUTO GENERATED]\nInput description...");
    // Passes a copy, so the entry must be found by its values, and the argument does not refer
    // into the list that is being changed. One entry is left, which puts index 1 past the end.
    EXPECT_TRUE(scenes.Remove(Entry(scenes[0])));
    EXPECT_ANY_THROW(scenes.RemoveAt(1));
}

TEST_F(DevelopmentTools, TheMenuNamesTheFirstThingThatItLacks) {
    const std::string list = "stageScenes: Development/Scenes, ",
                      button = "buttonPrefab: !asset Development/SceneButton";
    for (const auto& [fields, message] :
         {std::pair{button, "Need stageScenes"}, {list, "Need buttonPrefab"}, {list + button, "Nedd carousel"}}) {
        ExpectError(message);
        Load("objects: [{name: Row, components: [StageSelectButtonGenerator: {" + fields + "}]}]");
        Frames();
        EXPECT_EQ(Find("Row").ChildCount(), 0);
    }
}

TEST_F(DevelopmentTools, TheDateHasNoPadding) {
    SetLocalDate(2025, 3, 3);
    Load("objects: [{name: Date, components: [RectTransform, Label, BuildVersionText: {text: .}]}]");
    Get<BuildVersionText>("Date").Reflesh();
    EXPECT_EQ(Get<Label>("Date").text, "Y2025/M3/D3");
}

TEST_F(DevelopmentTools, LockedFlagsApplyOnlyToWhatIsListedAndItsOwn) {
    Load(R"(
objects:
  - name: Stranger
  - name: Locked
    components:
      - HideFlagsOverride: {objects: [., Stranger], dontSaveInEditor: LockSet, dontUnloadUnusedAsset: LockUnset}
)");
    SceneObject &locked = Find("Locked"), &stranger = Find("Stranger");
    EXPECT_EQ(locked.hideFlags, 20);
    EXPECT_EQ(stranger.hideFlags, 0);

    const auto* lock = locked.GetComponent<HideFlagsOverride>();
    for (SceneObject* object : {&locked, &stranger}) {
        HideFlagsOverride::SetHideFlags(*object, 1 | 4, lock);
        // Stranger is listed too but stands apart from the lock's object, so the calls take effect
        // on it: 0 | 5 is 5, and clearing 4 leaves 1.
        HideFlagsOverride::UnsetHideFlags(*object, 4, lock);
    }
    EXPECT_EQ(locked.hideFlags, 20);
    EXPECT_EQ(stranger.hideFlags, 1);
}

TEST_F(DevelopmentTools, MirroringReportsOnlyRealChanges) {
    using enum MirroringBase::Binding;
    const MirroringBase::Bindings3D bindings{Mirror, None, Copy};
    Vector3 destination{0, 5, 0};
    EXPECT_TRUE(MirroringBase::SyncField(Vector3{2, 3, 4}, destination, bindings));
    EXPECT_EQ(destination, Vector3(-2, 5, 4));
    // The destination already holds -2 and 4 from the first call, so nothing is left to change.
    EXPECT_FALSE(MirroringBase::SyncField(Vector3{2, 3, 4}, destination, bindings));

    std::vector<bool> written;
    for (const bool before : {true, false}) {
        // Mirroring turns true into false. The setter is called when the old value was true and
        // skipped when it was false already.
        MirroringBase::SyncProperty(true, before, Mirror, [&](bool value) { written.push_back(value); });
    }
    EXPECT_EQ(written, std::vector{false});
}

TEST_F(DevelopmentTools, TheWindsColourTakesTheShortWayRound) {
    ExtraGizmoColorsSettings colors;
    colors.windEffectorWeak = Color::FromHsv(0.9f, 1, 1);
    colors.windEffectorStrong = Color::FromHsv(0.1f, 1, 1);
    colors.windEffectorUseHSVLeap = true;
    // From 0.9 up over 1 to 0.1 is a way of 0.2, with red in the middle. The long way down would
    // pass through 0.5, which is cyan.
    const Color middle = colors.GetWindEffectorColor(0.5f);
    EXPECT_NEAR(middle.r, 1, 1e-4);
    EXPECT_NEAR(middle.g + middle.b, 0, 1e-4);
}

}  // namespace
}  // namespace kelbot
