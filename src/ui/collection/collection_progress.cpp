/*
 * Looks part ids up in the save: one with a record counts as collected, one without as missing. An
 * entry's progress is the sum over its eight ids.
 */
#include "ui/collection/collection_progress.hpp"

#include "core/save/kelbot_save.hpp"

namespace kelbot {
namespace {

SaveItemCollectionData::RecordPointer RecordOf(std::string_view partId) {
    return KelbotSave::Instance()->ItemCollectionData().GetRecord(partId);
}

}  // namespace

std::array<std::string_view, 8> PartIdsOf(const KelbotCollectionData& data) {
    return {data.Parts1(), data.Parts2(), data.Parts3(), data.Parts4(),
            data.Parts5(), data.Parts6(), data.Parts7(), data.Parts8()};
}

CollectionProgress CollectionProgress::Of(std::string_view partId) {
    if (partId.empty()) return {};
    const auto record = RecordOf(partId);
    if (!record) return {.missing = 1};
    return {.collected = 1, .isNew = record->isNew == 1};
}

CollectionProgress CollectionProgress::Of(const KelbotCollectionData& data) {
    CollectionProgress total;
    // If two ids have records, one of them new, a third has none and five are empty, the total is
    // 2 collected, 1 missing and new.
    for (const std::string_view partId : PartIdsOf(data)) total += Of(partId);
    return total;
}

CollectionProgress CollectionProgress::See(std::string_view partId) {
    const CollectionProgress before = Of(partId);
    // `isNew` is set only when a record was found, so the second lookup needs no null test. The
    // caller still gets the state from before.
    if (before.isNew) RecordOf(partId)->isNew = 0;
    return before;
}

CollectionProgress& CollectionProgress::operator+=(const CollectionProgress& other) {
    collected += other.collected;
    missing += other.missing;
    isNew = isNew || other.isNew;
    return *this;
}

}  // namespace kelbot
