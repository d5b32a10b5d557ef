#pragma once

#include <algorithm>
#include <span>
#include <vector>

#include "util/collections/ilist_util.hpp"

namespace kelbot::ArrayUtil {

template <class Array, class T>
bool Contains(const Array& array, const T& value) {
    return std::find(std::begin(array), std::end(array), value) != std::end(array);
}

/// Writes the elements into `array` from `arrayIndex` on; throws when they do not fit.
template <class Collection, class T>
void CopyTo(const Collection& source, std::span<T> array, int arrayIndex) {
    if (arrayIndex < 0 || std::distance(source.begin(), source.end()) > std::ssize(array) - arrayIndex) {
        ExeptionHelper::ArgumentOutOfRange("arrayIndex");
    }
    std::copy(source.begin(), source.end(), array.begin() + arrayIndex);
}

/// A deep copy: each element is asked for its own clone.
template <class T>
std::vector<T> Clone(const std::vector<T>& array) {
    std::vector<T> clones;
    clones.reserve(array.size());
    for (const T& element : array) {
        if constexpr (requires { element->Clone(); }) {
            clones.push_back(element->Clone());
        } else {
            clones.push_back(element.Clone());
        }
    }
    return clones;
}

/// Removes the first element equal to `item`, and says whether there was one.
template <class T>
bool Remove(std::vector<T>& array, const typename std::vector<T>::value_type& item) {
    const auto element = std::find(array.begin(), array.end(), item);
    if (element == array.end()) return false;
    array.erase(element);
    return true;
}

template <class T>
void RemoveAt(std::vector<T>& array, int index) {
    if (IListUtil::IsIndexOutOfRange(array, index)) ExeptionHelper::ArgumentOutOfRange("index");
    array.erase(array.begin() + index);
}

}  // namespace kelbot::ArrayUtil
