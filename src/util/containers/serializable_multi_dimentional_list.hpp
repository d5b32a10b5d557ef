/*
 * Wraps a `std::vector` in a list interface with `int` indexes, so that lists can nest inside
 * described data. Element access, removal and `CopyTo` pass to shared helpers, while searches run
 * over the wrapper's own `begin` and `end`.
 */
#pragma once

#include "util/collections/array_util.hpp"
#include "util/prelude.hpp"

namespace kelbot {

/// One level of a list of lists; content writes it as `{list: [...]}`.
template <class T>
class SerializableMultiDimentionalList {
public:
    using value_type = T;

    static void Describe(Type<SerializableMultiDimentionalList>& type) { type.FIELD(list); }

    int Count() const { return static_cast<int>(list.size()); }
    bool IsReadOnly() const { return false; }

    T& operator[](int index) { return IListUtil::At(list, index); }
    const T& operator[](int index) const { return IListUtil::At(list, index); }

    /// -1 when there is none.
    int IndexOf(const T& item) const {
        // Compares with `==` from the front, so the first of several equal items is the one found.
        const auto found = std::find(begin(), end(), item);
        return found == end() ? -1 : static_cast<int>(found - begin());
    }
    bool Contains(const T& item) const { return IndexOf(item) >= 0; }

    void Add(T item) { list.push_back(std::move(item)); }
    void Insert(int index, T item) {
        // An index equal to `Count()` is allowed and appends: with three items, 3 inserts at the
        // end and 4 throws. The check must come first, because forming an iterator outside the
        // vector is undefined.
        if (index < 0 || index > Count()) ExeptionHelper::ArgumentOutOfRange("index");
        list.insert(list.begin() + index, std::move(item));
    }
    bool Remove(const T& item) { return ArrayUtil::Remove(list, item); }
    void RemoveAt(int index) { ArrayUtil::RemoveAt(list, index); }
    void Clear() { list.clear(); }

    void CopyTo(std::span<T> array, int arrayIndex) const { ArrayUtil::CopyTo(*this, array, arrayIndex); }

    auto begin() const { return list.begin(); }
    auto end() const { return list.end(); }

    std::vector<T> list;
};

}  // namespace kelbot
