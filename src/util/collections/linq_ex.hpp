#pragma once

#include <cstddef>
#include <iterator>
#include <string_view>
#include <vector>

namespace kelbot::LinqEx {

template <class T>
struct Indexed {
    T Element;
    int Index = 0;
};

/// Copies of the elements, each with its position.
template <class Range>
auto WithIndex(const Range& source) {
    std::vector<Indexed<std::iter_value_t<decltype(std::begin(source))>>> indexed;
    for (const auto& element : source) indexed.push_back({element, static_cast<int>(indexed.size())});
    return indexed;
}

/// Cuts the text between each two neighbours that `BorderSelector` accepts. There is always at least one piece.
template <class Selector>
std::vector<std::string_view> SplitBy(std::string_view Source, Selector BorderSelector) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    for (std::size_t next = 1; next < Source.size(); ++next) {
        if (!BorderSelector(Source[next - 1], Source[next])) continue;
        pieces.push_back(Source.substr(start, next - start));
        start = next;
    }
    pieces.push_back(Source.substr(start));
    return pieces;
}

}  // namespace kelbot::LinqEx
