#pragma once

#include "util/prelude.hpp"

namespace kelbot {

/// The most that a stored count, score or time may be: far beyond what any amount of play reaches, and far enough
/// below the largest int that adding a stage's worth to it cannot overflow.
inline constexpr int kMostCounted = 1'000'000'000;

/// Drops each record of `list` whose key, as `keyOf` gives it, an earlier record has: a lookup finds only the first,
/// and a count would take both. `name` is the list's field, for the repairs.
template <class List, class KeyOf>
void DropRepeated(List& list, KeyOf keyOf, std::string_view name, Repairs& repairs) {
    for (std::size_t i = 1; i < list.size();) {
        const auto earlier = std::ranges::find(list.begin(), list.begin() + i, std::invoke(keyOf, list[i]), keyOf);
        if (earlier == list.begin() + i) {
            ++i;
            continue;
        }
        const Repairs::Step step(repairs, Format("{0}[{1}]", name, i));
        repairs.Add(Format("repeats the key {0} of record {1}, and is dropped", std::invoke(keyOf, list[i]),
                           earlier - list.begin()));
        list.erase(list.begin() + i);
    }
}

}  // namespace kelbot
