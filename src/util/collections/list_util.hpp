#pragma once

#include "util/collections/array_util.hpp"
#include "util/prelude.hpp"

namespace kelbot::ListUtil {
namespace detail {

template <class T>
T NewElement() {
    if constexpr (requires { typename T::element_type; }) {
        return std::make_unique<typename T::element_type>();
    } else {
        return T();
    }
}

/// Lends the shared generator to a caller's state, and hands the advanced state back.
class BorrowedGenerator {
public:
    explicit BorrowedGenerator(Random::State& state) : state(state) { Random::SetState(state); }
    ~BorrowedGenerator() {
        state = Random::GetState();
        Random::SetState(kept);
    }

private:
    Random::State& state;
    Random::State kept = Random::GetState();
};

}  // namespace detail

using ArrayUtil::Clone;

template <class T>
bool AddIfNotExist(std::vector<T>& list, const std::type_identity_t<T>& value) {
    if (ArrayUtil::Contains(list, value)) return false;
    list.push_back(value);
    return true;
}

/// Gives the number added.
template <class T, class Range>
int AddIfNotExistRange(std::vector<T>& list, const Range& values) {
    int added = 0;
    for (const auto& value : values) added += AddIfNotExist(list, value);
    return added;
}

template <class List, class Creator>
void Fill(List& list, int length, Creator instanceCreator, bool autoRemoveOverflow) {
    while (std::ssize(list) < length) list.push_back(instanceCreator());
    while (autoRemoveOverflow && std::ssize(list) > std::max(length, 0)) list.pop_back();
}

template <class List>
void Fill(List& list, int length, bool autoRemoveOverflow) {
    Fill(list, length, detail::NewElement<typename List::value_type>, autoRemoveOverflow);
}

/// Grows the list until it has `index`. An element of a vector moves when the vector grows again: keep the result
/// longer only if the list is a deque or holds smart pointers.
template <class List, class Creator>
auto& ReuseElementAtOrFillOutOfRange(List& list, int index, Creator instanceCreator) {
    Fill(list, index + 1, instanceCreator, false);
    return IListUtil::At(list, index);
}

template <class List>
auto& ReuseElementAtOrFillOutOfRange(List& list, int index) {
    return ReuseElementAtOrFillOutOfRange(list, index, detail::NewElement<typename List::value_type>);
}

/// Removes the first equal element for each item.
template <class T>
void RemoveForEach(std::vector<T>& list, const std::vector<T>& willBeRemoved) {
    if (&list == &willBeRemoved) return list.clear();
    for (const T& item : willBeRemoved) ArrayUtil::Remove(list, item);
}

/// Appends the first `count` elements to `results`; when that is `source` itself, cuts it to them.
template <class T>
void TakeToResults(const std::vector<T>& source, int count, std::vector<T>& results) {
    const auto taken = std::clamp<std::ptrdiff_t>(count, 0, std::ssize(source));
    if (&source == &results) {
        results.erase(results.begin() + taken, results.end());
    } else {
        results.insert(results.end(), source.begin(), source.begin() + taken);
    }
}

/// Draws from `state` and advances it; the shared generator is left as it was. Each element is swapped with any
/// other, so the orders are not equally likely.
template <class List>
void Shuffle(List& list, Random::State& state) {
    const detail::BorrowedGenerator generator(state);
    const int count = static_cast<int>(list.size());
    for (int i = 0; i < count; ++i) IListUtil::SwapIndex(list, i, Random::Range(0, count));
}

/// An index drawn in proportion to the weights, or -1 when they are all 0. Uses `state` as `Shuffle` does.
template <class List, class Picker>
int GetRandomWeightedIndex(const List& weightHolders, Picker weightPicker, Random::State& state) {
    const detail::BorrowedGenerator generator(state);
    int total = 0;
    for (const auto& holder : weightHolders) total += std::invoke(weightPicker, holder);
    const int drawn = Random::Range(0, total);
    int sum = 0;
    for (int i = 0; i < std::ssize(weightHolders); ++i) {
        sum += std::invoke(weightPicker, weightHolders[i]);
        if (drawn < sum) return i;
    }
    return -1;
}

inline int GetRandomWeightedIndex(std::span<const int> weights, Random::State& state) {
    return GetRandomWeightedIndex(weights, std::identity(), state);
}

}  // namespace kelbot::ListUtil
