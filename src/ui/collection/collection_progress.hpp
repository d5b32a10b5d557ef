#pragma once

#include "core/tables/collection_data.hpp"

namespace kelbot {

/// An entry's eight part ids, in order. They are views into `data`.
std::array<std::string_view, 8> PartIdsOf(const KelbotCollectionData& data);

/// What the save holds of some parts. Empty ids do not count, so no parts at all are complete.
struct CollectionProgress {
    static CollectionProgress Of(std::string_view partId);
    static CollectionProgress Of(const KelbotCollectionData& data);
    /// As `Of`, and the part is no longer new afterwards. That is in memory only.
    static CollectionProgress See(std::string_view partId);

    bool IsComplete() const { return missing == 0; }
    CollectionProgress& operator+=(const CollectionProgress& other);

    int collected = 0;
    int missing = 0;
    /// One of the parts has not been looked at yet.
    bool isNew = false;
};

}  // namespace kelbot
