/*
 * Checks the containers that the game keeps in memory and those it loads from YAML. The ring
 * buffer is compared with a standard deque over many random steps, and the list dictionary is
 * followed through adding, removing and reusing its lists. The serializable types are read from
 * short texts by way of Read, which shows what incomplete, duplicate or absent data turns into.
 */
#include <gmock/gmock.h>

#include <deque>

#include "util/containers/list_dictionary.hpp"
#include "util/containers/ring_buffer.hpp"
#include "util/containers/serializable_dictionary.hpp"
#include "util/containers/serializable_multi_dimentional_list.hpp"
#include "util/containers/serialized_nullable.hpp"

namespace kelbot {
namespace {

using testing::ElementsAre;

template <class T>
T Read(std::string_view yaml) {
    return ReadValue<T>(ParseYaml(yaml, "test.yaml"));
}

TEST(RingBuffer, KeepsOneSlotFreeAndDoubles) {
    RingBuffer<int> buffer(5);
    for (int i = 0; i < 7; ++i) buffer.InsertLast(i);
    // Seven elements and the free slot fill a capacity of 8, so the next insertion has to grow the
    // buffer.
    EXPECT_EQ(buffer.Capacity(), 8);
    // The inserted value comes from the buffer itself, on the very insertion that moves the
    // elements. It must still arrive as 3.
    buffer.InsertLast(buffer[3]);
    EXPECT_EQ(buffer.Capacity(), 16);
    EXPECT_EQ(buffer[7], 3);
    EXPECT_THROW(RingBuffer<int>(0), RangeError);
}

TEST(RingBuffer, AgreesWithADequeThroughWrappingAndGrowth) {
    RingBuffer<std::string> buffer(1);
    std::deque<std::string> model;
    Random::Seed(3);
    for (int step = 0; step < 2000; ++step) {
        const std::string value = std::to_string(step);
        const int count = buffer.Count();
        const int at = Random::Range(0, count + 1);
        // An empty buffer draws only from the three insertions, so nothing is ever erased from it.
        switch (Random::Range(0, count == 0 ? 3 : 6)) {
            case 0: buffer.InsertLast(value), model.push_back(value); break;
            case 1: buffer.InsertLFirst(value), model.push_front(value); break;
            case 2: buffer.Insert(at, value), model.insert(model.begin() + at, value); break;
            case 3: buffer.EraseFirst(), model.pop_front(); break;
            case 4: buffer.EraseLast(), model.pop_back(); break;
            // The position may equal the count, which is right for inserting but one too far for
            // erasing. The remainder brings it back into range.
            default: buffer.Erase(at % count), model.erase(model.begin() + at % count);
        }
        ASSERT_TRUE(std::ranges::equal(buffer, model)) << "step " << step;
    }
}

TEST(ListDictionary, ElementOperationsCreateAndDropLists) {
    ListDictionary<int, char> table;
    table.AddElementIfNotExists(7, 'x');
    table.AddElementIfNotExists(7, 'x');
    table.AddElement(2, 'y');
    table.AddElement(2, 'y');
    EXPECT_EQ(table.CountAllElement(), 3);
    // Keys come in the order they were added, not sorted.
    EXPECT_THAT(table.Keys(), ElementsAre(7, 2));

    EXPECT_FALSE(table.RemoveElementAndRemoveListIfEmpty(2, 'x'));
    // Only one of the two equal elements goes, so the list and its key remain.
    EXPECT_TRUE(table.RemoveElementAndRemoveListIfEmpty(2, 'y'));
    EXPECT_THAT(table[2], ElementsAre('y'));
    EXPECT_FALSE(table.RemoveElementAndRemoveListIfEmpty(9, 'y'));

    // The plain form leaves the empty list and its key behind, which the combined form below then
    // clears away.
    EXPECT_TRUE(table.RemoveElement(7, 'x'));
    EXPECT_TRUE(table.ContainsKey(7));
    EXPECT_TRUE(table.RemoveElementAndRemoveListIfEmpty(7, 'z')) << "an empty list goes even without the element";
    EXPECT_THROW(table[7], KeyNotFoundError);
    EXPECT_THROW(table.Add(2, {}), ArgumentError);
}

TEST(ListDictionary, AHeldListOutlivesItsKeyAndIsNotGivenToAnother) {
    ListDictionary<int, char> table;
    table.AddElement(1, 'a');
    const auto held = table.TryGetValue(1);
    table.AddElement(1, 'b');
    table.Remove(1);
    // The list of key 1 is still held outside, so the new key must get a different one. Otherwise
    // the held list would change to 'c'.
    table.AddElement(2, 'c');
    EXPECT_THAT(*held, ElementsAre('a', 'b'));

    table.Remove(2);
    table.AddElement(3, 'd');
    EXPECT_THAT(table[3], ElementsAre('d')) << "a recycled list starts empty";
}

TEST(SerializableDictionary, LoadsPairsUpToTheShorterListAndStoresThemSorted) {
    using Names = SerializableDictionaryBase<int, std::string>;
    // Key 2 has no value and is dropped. The pairs left are 3 with c and 1 with a, which come out
    // sorted by key.
    const auto names = Read<Names>("{_keys: [3, 1, 2], _values: [c, a]}");
    EXPECT_THAT(names.Values(), ElementsAre("a", "c"));
    EXPECT_THROW(names[2], KeyNotFoundError);

    std::array<std::pair<int, std::string>, 3> pairs;
    names.CopyTo(pairs, 1);
    EXPECT_EQ(pairs[2].second, "c");
    // Two pairs do not fit into the single place left from index 2.
    EXPECT_THROW(names.CopyTo(pairs, 2), RangeError);

    Names copy;
    CopyValue(copy, names, Remap());
    EXPECT_THAT(copy.Keys(), ElementsAre(1, 3));
    EXPECT_THAT(ReadValue<Names>(WriteValue(names)).Keys(), ElementsAre(1, 3));
    EXPECT_THROW(Read<Names>("{_keys: [1, 1], _values: [a, b]}"), Error);
}

// Derives each key from its value, here the length of the word.
class WordsByLength : public SerializableDictionaryInternalKeyBase<int, std::string> {
    int KeySelector(const std::string& word) const override { return static_cast<int>(word.size()); }
};

TEST(SerializableDictionary, InternalKeysComeFromTheValuesExceptInEditMode) {
    // The stored key 9 is ignored, as the lengths 5 and 2 take its place.
    EXPECT_THAT(Read<WordsByLength>("{_keys: [9], _values: [three, to]}").Keys(), ElementsAre(2, 5));
    // Both words have length 2. Edit mode leaves the dictionary empty instead of failing on the
    // clash, as the next line does.
    EXPECT_EQ(Read<WordsByLength>("{editMode: true, _values: [aa, bb]}").Count(), 0);
    EXPECT_THROW(Read<WordsByLength>("{_values: [aa, bb]}"), Error);
}

TEST(SerializableList, NestsAndChecksIndexes) {
    using Row = SerializableMultiDimentionalList<int>;
    auto rows = Read<SerializableMultiDimentionalList<Row>>("{list: [{list: [1, 2]}, {list: [3]}]}");
    rows[1].Insert(0, 9);
    EXPECT_THAT(rows[1].list, ElementsAre(9, 3));
    EXPECT_THROW(rows[2], RangeError);
}

TEST(SerializedNullable, KeepsPresence) {
    const std::optional<float> present = Read<SerializedNullableFloat>("{Value: 2, HasValue: true}");
    // The flag decides, so a stored value without it counts as absent.
    const std::optional<float> absent = Read<SerializedNullableFloat>("{Value: 2}");
    EXPECT_EQ(present, 2.f);
    EXPECT_FALSE(absent.has_value());

    using namespace SerializedNullableBoolUtil;
    for (const auto value : {std::optional<bool>(), std::optional(false), std::optional(true)}) {
        EXPECT_EQ(Deserialize(Serialize(value)), value);
    }
    // Null is a state of its own and does not pass for false.
    EXPECT_FALSE(Is(SerializedNullableBool::Null, false));
    EXPECT_THROW(Deserialize(static_cast<SerializedNullableBool>(3)), Error);
}

}  // namespace
}  // namespace kelbot
