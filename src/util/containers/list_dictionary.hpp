#pragma once

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "util/collections/array_util.hpp"

namespace kelbot {

/// A registry: a list of elements for each key, with keys in the order they were first added.
/// Registries hold a handful of keys, so they are searched in line and need nothing but `==`.
template <class TKey, class TValueElement>
class ListDictionary {
public:
    using List = std::vector<TValueElement>;
    /// The live list of a key. Holding it keeps it valid, even if the key is dropped in the middle of a walk;
    /// walk by index if elements can come and go meanwhile.
    using SharedList = std::shared_ptr<List>;

    struct Entry {
        TKey key;
        SharedList list;

        bool operator==(const Entry&) const = default;
    };

    ListDictionary() = default;
    ListDictionary(ListDictionary&&) = default;
    ListDictionary& operator=(ListDictionary&&) = default;

    int Count() const { return static_cast<int>(_dictionary.size()); }
    bool IsReadOnly() const { return false; }
    bool ContainsKey(const TKey& key) const { return Find(key) != end(); }
    bool Contains(const Entry& entry) const { return std::find(begin(), end(), entry) != end(); }

    /// Null for an absent key.
    SharedList TryGetValue(const TKey& key) const {
        const auto entry = Find(key);
        return entry == end() ? nullptr : entry->list;
    }

    /// Throws for an absent key.
    List& operator[](const TKey& key) const {
        const auto entry = Find(key);
        if (entry == end()) ExeptionHelper::KeyNotFound();
        return *entry->list;
    }

    void Set(const TKey& key, List list) { ListFor(key) = std::move(list); }

    void Add(const TKey& key, List list) {
        if (ContainsKey(key)) ExeptionHelper::DuplicateKey();
        Set(key, std::move(list));
    }

    bool Remove(const TKey& key) {
        const auto entry = Find(key);
        if (entry == end()) return false;
        if (entry->list.use_count() == 1) {
            entry->list->clear();
            spareLists.push_back(entry->list);
        }
        _dictionary.erase(entry);
        return true;
    }

    void Add(Entry entry) {
        if (!entry.list) ExeptionHelper::ArgumentNull("entry");
        if (ContainsKey(entry.key)) ExeptionHelper::DuplicateKey();
        _dictionary.push_back(std::move(entry));
    }
    bool Remove(const Entry& entry) { return Contains(entry) && Remove(entry.key); }
    void CopyTo(std::span<Entry> array, int arrayIndex) const { ArrayUtil::CopyTo(*this, array, arrayIndex); }

    void Clear() { _dictionary.clear(); }

    std::vector<TKey> Keys() const {
        std::vector<TKey> keys;
        for (const Entry& entry : _dictionary) keys.push_back(entry.key);
        return keys;
    }

    std::vector<SharedList> Values() const {
        std::vector<SharedList> lists;
        for (const Entry& entry : _dictionary) lists.push_back(entry.list);
        return lists;
    }

    void AddElement(const TKey& key, const TValueElement& valueElement) { ListFor(key).push_back(valueElement); }

    void AddElementIfNotExists(const TKey& key, const TValueElement& valueElement, int capacity = 0) {
        if (!ContainsElement(key, valueElement)) ListFor(key, capacity).push_back(valueElement);
    }

    void ClearElement(const TKey& key) {
        if (const SharedList list = TryGetValue(key)) list->clear();
    }

    bool ContainsElement(const TKey& key, const TValueElement& valueElement) const {
        const SharedList list = TryGetValue(key);
        return list && std::find(list->begin(), list->end(), valueElement) != list->end();
    }

    bool RemoveElement(const TKey& key, const TValueElement& valueElement) {
        const SharedList list = TryGetValue(key);
        if (!list) return false;
        const auto element = std::find(list->begin(), list->end(), valueElement);
        if (element == list->end()) return false;
        list->erase(element);
        return true;
    }

    /// True when the element was removed, and also when the key was dropped because its list was already empty.
    bool RemoveElementAndRemoveListIfEmpty(const TKey& key, const TValueElement& valueElement) {
        const bool removed = RemoveElement(key, valueElement);
        return CountElement(key) == 0 ? Remove(key) : removed;
    }

    int CountElement(const TKey& key) const {
        const auto entry = Find(key);
        return entry == end() ? 0 : static_cast<int>(entry->list->size());
    }

    int CountAllElement() const {
        int count = 0;
        for (const Entry& entry : _dictionary) count += static_cast<int>(entry.list->size());
        return count;
    }

    auto begin() const { return _dictionary.begin(); }
    auto end() const { return _dictionary.end(); }

private:
    typename std::vector<Entry>::const_iterator Find(const TKey& key) const {
        return std::find_if(begin(), end(), [&](const Entry& entry) { return entry.key == key; });
    }

    List& ListFor(const TKey& key, int capacity = 0) {
        if (const auto entry = Find(key); entry != end()) return *entry->list;
        if (spareLists.empty()) spareLists.push_back(std::make_shared<List>());
        _dictionary.push_back({key, std::move(spareLists.back())});
        spareLists.pop_back();
        List& list = *_dictionary.back().list;
        list.reserve(std::max(capacity, 0));
        return list;
    }

    std::vector<Entry> _dictionary;
    /// Lists of dropped keys, kept so that a key that comes and goes during play allocates only once.
    std::vector<SharedList> spareLists;
};

}  // namespace kelbot
