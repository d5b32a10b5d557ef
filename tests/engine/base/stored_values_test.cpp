/*
 * Reads the same described types in two ways: strictly, as for content, where a bad value throws,
 * and with repairs, as for stored data, where it is replaced or dropped and noted. The limits set
 * in the two ENGINE_TYPE blocks decide what counts as bad. Which way is taken depends on whether
 * the LoadContext carries a Repairs.
 */
#include "engine/services/json.hpp"
#include "support/game_test.hpp"

namespace engine {
namespace {

struct StoredPart {
    static void Describe(Type<StoredPart>& type);

    std::string id;
    int count = 0;
};

struct StoredKit {
    static void Describe(Type<StoredKit>& type);

    int level = 1;
    std::vector<StoredPart> parts;
    std::vector<bool> flags;
};

ENGINE_TYPE(StoredPart) {
    // An id that is refused or absent leaves no usable part, so in repair the whole part is
    // dropped, while a bad count just falls back.
    type.FIELD(id).Accepts<std::string>([](const std::string& id) { return id.starts_with('p'); }, "a part").Required();
    type.FIELD(count).Within(0, 9);
}

ENGINE_TYPE(StoredKit) { type.FIELD(level).Within(1, 3).FIELD(parts).FIELD(flags); }

TEST(StoredValues, ContentOutsideAFieldsValuesFailsWithItsFileAndLine) {
    EXPECT_THAT([] { ReadValue<StoredKit>(ParseYaml("parts:\n  - {id: p1, count: 12}", "Kit.yaml")); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr("Kit.yaml:2: expected 0 to 9 for 'count', found 12")));
    EXPECT_THROW(ReadValue<StoredKit>(ParseYaml("level: 1\nlevels: 2", "Kit.yaml")), ContentError);
}

TEST(StoredValues, StoredDataIsPutRightValueByValueAndSaysWhere) {
    const Node stored = ParseJson(
        R"({"level":5,"parts":[{"id":"p1","count":12},{"id":"x1"},{"count":1},"p2",{"id":"p3","count":"many"}],)"
        R"("flags":[true,"no",true],"colour":"red"})");
    Repairs repairs;
    LoadContext context;
    // This pointer turns repair on. Repairs is a local here and must live until ReadValue returns.
    context.repairs = &repairs;
    StoredKit kit;
    ReadValue(kit, stored, context);

    // A value out of range takes the field's default, not the nearest limit: level 5 becomes 1 and
    // not 3, and count 12 becomes 0 and not 9.
    EXPECT_EQ(kit.level, 1);
    ASSERT_EQ(kit.parts.size(), 2u);
    EXPECT_EQ(kit.parts[0].id, "p1");
    EXPECT_EQ(kit.parts[0].count, 0);
    // Three of the five stored parts are dropped and the rest close up. The notes keep the stored
    // positions, so this part is parts[4] there.
    EXPECT_EQ(kit.parts[1].id, "p3");
    // A bad flag becomes false in its place, since dropping it would shift the flags after it.
    EXPECT_EQ(kit.flags, (std::vector<bool>{true, false, true}));
    EXPECT_THAT(repairs.done,
                testing::ElementsAre("level is 5, not 1 to 3: it takes 1", "parts[0].count is 12, not 0 to 9: it takes 0",
                                     testing::StartsWith("parts[1] cannot be used, and is dropped: 'id' is \"x1\""),
                                     "parts[2] cannot be used, and is dropped: 'id' is missing",
                                     testing::StartsWith("parts[3] cannot be used, and is dropped"),
                                     "parts[4].count is \"many\", unreadable: it takes 0",
                                     testing::StartsWith("flags[1] cannot be used, and takes its default"),
                                     "colour is no field of StoredKit: it is passed over"));
}

}  // namespace
}  // namespace engine
