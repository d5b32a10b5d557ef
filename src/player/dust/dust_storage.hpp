#pragma once

#include <ranges>

#include "player/dust/dust.hpp"

namespace kelbot {

/// Counts of dust by type and, in the operations that end in 2, by id in the collection.
class DustStorage {
public:
    static void Describe(Type<DustStorage>& type);

    /// A value that is none of the five types is ignored when writing, and throws when reading.
    void Set(Dust::DustType dustType, int count);
    int Get(Dust::DustType dustType) const;
    void AddStock(Dust::DustType dustType, int count) { Set(dustType, Get(dustType) + count); }
    void ResetStock(Dust::DustType dustType) { Set(dustType, 0); }
    int GetStock(Dust::DustType dustType) const { return Get(dustType); }
    int Total() const { return _core + _iron + _leaf + _fancy + _undef; }

    void Set2(const std::string& itemCollectionId, int count) { countByItemCollectionId[itemCollectionId] = count; }
    int Get2(const std::string& itemCollectionId) const;
    void AddStock2(const std::string& itemCollectionId, int count) {
        Set2(itemCollectionId, Get2(itemCollectionId) + count);
    }
    int GetStock2(const std::string& itemCollectionId) const { return Get2(itemCollectionId); }
    int Total2() const;
    auto StockedItemCollectionIDs() const { return std::views::keys(countByItemCollectionId); }

private:
    /// Null for a value that is no type.
    static int DustStorage::*CounterOf(Dust::DustType dustType);

    int _core = 0;
    int _iron = 0;
    int _leaf = 0;
    int _fancy = 0;
    int _undef = 0;
    std::map<std::string, int> countByItemCollectionId;
};

}  // namespace kelbot
