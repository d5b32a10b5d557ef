#pragma once

#include "util/collections/ilist_util.hpp"
#include "util/prelude.hpp"

/// In-place sorts of `length` elements from `index`. A comparer gives a negative number, zero or a positive one.
namespace kelbot::ArraySortAlgorithm {

/// Told the two indexes just before each swap.
using PreSwapCallback = std::function<void(int, int)>;

template <class List>
void Swap(List& array, int indexA, int indexB) {
    IListUtil::SwapIndex(array, indexA, indexB);
}

template <class List>
void SwapRange(List& array, int startIndexA, int startIndexB, int length) {
    for (int i = 0; i < length; ++i) Swap(array, startIndexA + i, startIndexB + i);
}

namespace detail {

// Each sort is written once, as a source of swaps; the plain and the step-wise form differ only in how they drain it.

struct IndexPair {
    int a, b;
};

template <class List, class Comparer>
class InsertionSwaps {
public:
    InsertionSwaps(List& array, int index, int length, Comparer& comparer)
        : array(array), comparer(comparer), first(index), end(index + length), i(index + 1), j(i) {}

    std::optional<IndexPair> Next() {
        for (; i < end; j = ++i) {
            if (j > first && comparer(IListUtil::At(array, j), IListUtil::At(array, j - 1)) < 0) {
                --j;
                return IndexPair{j + 1, j};
            }
        }
        return std::nullopt;
    }

private:
    List& array;
    Comparer& comparer;
    int first, end, i, j;
};

/// Once drained, the elements from `lt` to `gt` are those equal to the range's first.
template <class List, class Comparer>
class PartitionSwaps {
public:
    PartitionSwaps(List& array, int low, int high, Comparer& comparer)
        : lt(low), gt(high), array(array), comparer(comparer), pivot(IListUtil::At(array, low)), i(low + 1) {}

    std::optional<IndexPair> Next() {
        for (; i <= gt; ++i) {
            if (comparer(IListUtil::At(array, i), pivot) < 0) return IndexPair{i++, lt++};
            if (comparer(pivot, array[i]) < 0) return IndexPair{i, gt--};
        }
        return std::nullopt;
    }

    int lt, gt;

private:
    List& array;
    Comparer& comparer;
    /// A copy, since its place is swapped.
    typename List::value_type pivot;
    int i;
};

template <class List, class Swaps>
void SwapAll(List& array, Swaps& swaps) {
    while (const auto swap = swaps.Next()) Swap(array, swap->a, swap->b);
}

template <class List, class Swaps>
Routine SwapStepwise(List& array, Swaps& swaps, const PreSwapCallback& preSwapCallback) {
    while (const auto swap = swaps.Next()) {
        if (preSwapCallback) preSwapCallback(swap->a, swap->b);
        Swap(array, swap->a, swap->b);
        co_await NextFrame();
    }
}

}  // namespace detail

/// Stable, and quick for a few elements that are nearly in order.
template <class List, class Comparer>
void InsertionSort(List& array, int index, int length, Comparer comparer) {
    detail::InsertionSwaps swaps(array, index, length, comparer);
    detail::SwapAll(array, swaps);
}

/// Both bounds are included.
template <class List, class Comparer>
void QuickSort3WayImpl(List& array, int lowIndex, int highIndex, Comparer comparer) {
    if (lowIndex >= highIndex) return;
    detail::PartitionSwaps swaps(array, lowIndex, highIndex, comparer);
    detail::SwapAll(array, swaps);
    QuickSort3WayImpl(array, lowIndex, swaps.lt - 1, comparer);
    QuickSort3WayImpl(array, swaps.gt + 1, highIndex, comparer);
}

template <class List, class Comparer>
void QuickSort3Way(List& array, int index, int length, Comparer comparer) {
    QuickSort3WayImpl(array, index, index + length - 1, comparer);
}

// The step-wise forms make one swap a frame. The list must outlive the routine.

template <class List, class Comparer>
Routine InsertionSortStepwise(List& array, int index, int length, Comparer comparer,
                              PreSwapCallback preSwapCallback = nullptr) {
    detail::InsertionSwaps<List, Comparer> swaps(array, index, length, comparer);
    co_await detail::SwapStepwise(array, swaps, preSwapCallback);
}

template <class List, class Comparer>
Routine QuickSort3WayImplStepwise(List& array, int lowIndex, int highIndex, Comparer comparer,
                                  PreSwapCallback preSwapCallback = nullptr) {
    if (lowIndex >= highIndex) co_return;
    detail::PartitionSwaps<List, Comparer> swaps(array, lowIndex, highIndex, comparer);
    co_await detail::SwapStepwise(array, swaps, preSwapCallback);
    co_await QuickSort3WayImplStepwise(array, lowIndex, swaps.lt - 1, comparer, preSwapCallback);
    co_await QuickSort3WayImplStepwise(array, swaps.gt + 1, highIndex, comparer, preSwapCallback);
}

template <class List, class Comparer>
Routine QuickSort3WayStepwise(List& array, int index, int length, Comparer comparer,
                              PreSwapCallback preSwapCallback = nullptr) {
    return QuickSort3WayImplStepwise(array, index, index + length - 1, comparer, std::move(preSwapCallback));
}

}  // namespace kelbot::ArraySortAlgorithm
