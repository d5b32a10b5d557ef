/*
 * Checks the list and map helpers and the sorting routines on small inputs whose results can be
 * worked out by hand. The random helpers and the sorts run from fixed seeds, so a failure can be
 * repeated. The sorts exist in a direct and a stepwise form, and both are held to the same result.
 * Drain runs a stepwise one to its end.
 */
#include <gmock/gmock.h>

#include <numeric>

#include "util/collections/array_sort_algorithm.hpp"
#include "util/collections/collection_util.hpp"
#include "util/collections/functions.hpp"
#include "util/collections/linq_ex.hpp"
#include "util/collections/list_util.hpp"
#include "util/maths/path_point_2d_base.hpp"

namespace kelbot {
namespace {

using testing::ElementsAre;
using testing::Pair;

TEST(ListUtil, IndexesAreCheckedOrWrapped) {
    std::vector list = {1, 2, 3};
    EXPECT_EQ(IListUtil::GetElementAtOrFallback(list, -1, 9), 9);
    // Wraps from the end: -4 + 2 * 3 = 2. An empty list has nothing to wrap to and throws.
    EXPECT_EQ(IListUtil::LoopIndex(list, -4), 2);
    EXPECT_THROW(IListUtil::LoopIndex(std::vector<int>(), 1), RangeError);
    EXPECT_THROW(ArrayUtil::RemoveAt(list, 3), RangeError);
    EXPECT_THROW(ListUtil::ReuseElementAtOrFillOutOfRange(list, -1), RangeError);
}

TEST(ListUtil, GrowsAndShrinksLists) {
    std::vector list = {1, 2};
    // The 2 is present already and the second 3 finds the first one, so one element is added.
    EXPECT_EQ(ListUtil::AddIfNotExistRange(list, std::vector{2, 3, 3}), 1);
    // Index 4 lies past the three elements, so the list grows to five, with a 0 at index 3, and
    // the new last element is assigned.
    ListUtil::ReuseElementAtOrFillOutOfRange(list, 4) = 5;
    EXPECT_THAT(list, ElementsAre(1, 2, 3, 0, 5));

    std::vector results = {9};
    ListUtil::TakeToResults(list, 2, results);
    EXPECT_THAT(results, ElementsAre(9, 1, 2));
    // With the list as its own target nothing is appended. It is cut to its first four elements,
    // 1, 2, 3, 0. Removing 2 leaves three, the absent 7 is ignored, and Fill without shrinking
    // then changes nothing.
    ListUtil::TakeToResults(list, 4, list);
    ListUtil::RemoveForEach(list, {2, 7});
    ListUtil::Fill(list, 2, false);
    EXPECT_THAT(list, ElementsAre(1, 3, 0));
    ListUtil::Fill(list, 2, true);
    EXPECT_THAT(list, ElementsAre(1, 3));
}

TEST(ListUtil, ClonesAndNumbersElements) {
    const auto points = ListUtil::Clone(std::vector<PathPoint2DBase>{{{1, 2}}, {{3, 4}}});
    const auto last = LinqEx::WithIndex(points).back();
    EXPECT_EQ(last.Index, 1);
    EXPECT_EQ(last.Element.position, Vector2(3, 4));
}

TEST(ListUtil, RandomHelpersAdvanceTheGivenStateAndNotTheSharedOne) {
    Random::Seed(5);
    const Random::State shared = Random::GetState();
    Random::State state = shared;

    std::vector<int> first(12);
    std::iota(first.begin(), first.end(), 0);
    std::vector<int> second = first;
    ListUtil::Shuffle(first, state);
    // Equal input gives another order only because the first shuffle has moved the state on.
    ListUtil::Shuffle(second, state);
    EXPECT_NE(first, second);
    EXPECT_TRUE(std::ranges::is_permutation(first, second));

    std::array<int, 3> hits{};
    // The weights add up to 4, so index 0 should get a quarter of 4000 draws, and index 1 with
    // weight 0 none. An index of -1 would make at() throw.
    for (int i = 0; i < 4000; ++i) ++hits.at(ListUtil::GetRandomWeightedIndex(std::array{1, 0, 3}, state));
    EXPECT_NEAR(hits[0], 1000, 120);
    EXPECT_EQ(hits[1], 0);
    EXPECT_EQ(ListUtil::GetRandomWeightedIndex(std::array{0, 0}, state), -1);
    EXPECT_EQ(Random::GetState(), shared);
}

TEST(CollectionUtil, OnlyTheAssigningFormsStore) {
    std::map<int, int> table = {{1, 10}};
    EXPECT_EQ(CollectionUtil::GetOrDefault(table, 2, 7), 7);
    EXPECT_EQ(CollectionUtil::GetOrAssignDefault(table, 1, 7), 10);
    CollectionUtil::GetOrAssignDefault(table, 3, 30);
    CollectionUtil::GetOrAssignNewInstance(table, 4, Functions::Default<int>);
    // Key 2 is missing because GetOrDefault returned its 7 without storing it.
    EXPECT_THAT(table, ElementsAre(Pair(1, 10), Pair(3, 30), Pair(4, 0)));
    EXPECT_TRUE(CollectionUtil::IsNullOrEmpty(std::shared_ptr<std::vector<int>>()));
    EXPECT_FALSE(CollectionUtil::IsNullOrEmpty(&table));
}

// Compares tens only, so 31 and 37 tie while still being distinct, which makes a change in their
// order visible.
int ByTens(int a, int b) { return a / 10 - b / 10; }

void Drain(Routine routine) {
    while (routine.Step()) {
    }
}

TEST(Sorting, EveryFormSortsItsRangeAndOnlyInsertionIsStable) {
    using namespace ArraySortAlgorithm;
    Random::Seed(8);
    for (int length = 0; length < 20; ++length) {
        // One extra element on either side of the sorted range shows whether a sort writes outside
        // it. Length 0 covers the empty range.
        std::vector<int> input(length + 2);
        for (int& value : input) value = Random::Range(0, 60);
        std::vector<int> expected = input;
        std::stable_sort(expected.begin() + 1, expected.end() - 1, [](int a, int b) { return ByTens(a, b) < 0; });

        std::vector<int> insertion = input, insertionSteps = input, quick = input, quickSteps = input;
        InsertionSort(insertion, 1, length, ByTens);
        Drain(InsertionSortStepwise(insertionSteps, 1, length, ByTens));
        QuickSort3Way(quick, 1, length, ByTens);
        Drain(QuickSort3WayStepwise(quickSteps, 1, length, ByTens));

        EXPECT_EQ(insertion, expected);
        EXPECT_EQ(insertionSteps, expected);
        // The quick sort may reorder ties, so only the tens are compared here. The permutation
        // check below makes sure that no value was lost or doubled.
        EXPECT_TRUE(std::ranges::equal(quick, expected, [](int a, int b) { return ByTens(a, b) == 0; }));
        EXPECT_TRUE(std::ranges::is_permutation(quick, input));
        EXPECT_EQ(quickSteps, quick);
    }
}

TEST(Sorting, AStepIsOneAnnouncedSwap) {
    std::vector list = {30, 20, 10};
    std::vector<std::pair<int, int>> swaps;
    Routine sort =
        ArraySortAlgorithm::InsertionSortStepwise(list, 0, 3, ByTens, [&](int a, int b) { swaps.emplace_back(a, b); });
    EXPECT_TRUE(sort.Step());
    EXPECT_THAT(list, ElementsAre(20, 30, 10));
    Drain(std::move(sort));
    // The list goes from 30, 20, 10 to 20, 30, 10, then 20, 10, 30, then 10, 20, 30, with the
    // higher index announced first.
    EXPECT_THAT(swaps, ElementsAre(Pair(1, 0), Pair(2, 1), Pair(1, 0)));
    // Three elements from index 1 would end at 4, past the size of 3.
    EXPECT_THROW(ArraySortAlgorithm::InsertionSort(list, 1, 3, ByTens), RangeError);
}

}  // namespace
}  // namespace kelbot
