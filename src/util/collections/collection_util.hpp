/*
 * Emptiness tests and map lookups with a fallback. GetOrDefault leaves the map alone and returns a
 * copy, while the GetOrAssign functions insert a missing key and return a reference into the map.
 */
#pragma once

#include <utility>

/// Helpers for any standard container or map.
namespace kelbot::CollectionUtil {

template <class Collection>
bool IsEmpty(const Collection& collection) {
    return collection.begin() == collection.end();
}

/// Takes a collection, or anything that points at one.
template <class Collection>
bool IsNullOrEmpty(const Collection& collection) {
    // Whether * applies is settled at compile time; null is tested first because dereferencing it
    // would be undefined.
    if constexpr (requires { *collection; }) {
        return !collection || IsEmpty(*collection);
    } else {
        return IsEmpty(collection);
    }
}

template <class Map>
typename Map::mapped_type GetOrDefault(const Map& dictionary, const typename Map::key_type& key,
                                       typename Map::mapped_type defaultValue = {}) {
    const auto entry = dictionary.find(key);
    if (entry != dictionary.end()) return entry->second;
    return defaultValue;
}

template <class Map>
auto& GetOrAssignDefault(Map& dictionary, const typename Map::key_type& key,
                         typename Map::mapped_type defaultValue = {}) {
    // When the key exists, try_emplace leaves both the entry and defaultValue untouched.
    return dictionary.try_emplace(key, std::move(defaultValue)).first->second;
}

template <class Map>
auto& GetOrAssignNewInstance(Map& dictionary, const typename Map::key_type& key) {
    return dictionary.try_emplace(key).first->second;
}

template <class Map, class Creator>
auto& GetOrAssignNewInstance(Map& dictionary, const typename Map::key_type& key, Creator instanceCreator) {
    const auto entry = dictionary.find(key);
    if (entry != dictionary.end()) return entry->second;
    // The creator runs only for a missing key, and before the insertion, so if it throws nothing
    // is added here.
    return dictionary.emplace(key, instanceCreator()).first->second;
}

}  // namespace kelbot::CollectionUtil
