#pragma once

#include "util/containers/serializable_multi_dimentional_list.hpp"

namespace kelbot {

/// A list that content writes as `{list: [...]}`, so that lists of them can be stored too.
template <class T>
class UList : public SerializableMultiDimentionalList<T> {
public:
    static void Describe(Type<UList>& type) { type.FIELD(list); }

    UList() = default;
    explicit UList(std::span<const T> sequence) { this->list.assign(sequence.begin(), sequence.end()); }
    explicit UList(int capacity) {
        if (capacity < 0) ExeptionHelper::ArgumentOutOfRange("capacity");
        this->list.reserve(static_cast<std::size_t>(capacity));
    }

    bool operator==(const UList& other) const { return this->list == other.list; }
};

}  // namespace kelbot
