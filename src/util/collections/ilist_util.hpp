#pragma once

#include <iterator>
#include <utility>

#include "util/errors/exeption_helper.hpp"

/// Index helpers for anything with a size and a subscript.
namespace kelbot::IListUtil {

template <class List>
bool IsValidIndex(const List& ilist, int index) {
    return index >= 0 && index < std::ssize(ilist);
}

template <class List>
bool IsIndexOutOfRange(const List& list, int index) {
    return !IsValidIndex(list, index);
}

/// The element at `index`; throws when there is none.
template <class List>
decltype(auto) At(List& list, int index) {
    if (IsIndexOutOfRange(list, index)) ExeptionHelper::ArgumentOutOfRange("index");
    return list[index];
}

template <class List>
typename List::value_type GetElementAtOrFallback(const List& list, int index, typename List::value_type fallback) {
    if (IsValidIndex(list, index)) return list[index];
    return fallback;
}

template <class List>
void SwapIndex(List& ilist, int indexA, int indexB) {
    using std::swap;
    swap(At(ilist, indexA), At(ilist, indexB));
}

/// Wraps any index, negative ones too, into a list that is not empty.
template <class List>
int LoopIndex(const List& ilist, int index) {
    const auto count = std::ssize(ilist);
    if (count == 0) ExeptionHelper::ArgumentOutOfRange("ilist");
    return static_cast<int>((index % count + count) % count);
}

}  // namespace kelbot::IListUtil
