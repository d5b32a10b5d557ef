#pragma once

#include <vector>

namespace kelbot {

/// Runs a query that returns how many results there are. If they did not fit, it runs again into an array of exactly
/// that length. Entries past the count keep whatever they held.
template <class Item, class Query>
int GrowToFit(std::vector<Item>& results, Query query) {
    const int count = query(results);
    if (count <= static_cast<int>(results.size())) return count;
    results.resize(count);
    return query(results);
}

}  // namespace kelbot
