#pragma once

#include "util/collections/array_util.hpp"
#include "util/prelude.hpp"

namespace kelbot {

/// A sorted dictionary that content writes as two parallel lists, `_keys` and `_values`.
template <class TKey, class TValue>
class SerializableDictionaryBase {
public:
    using key_type = TKey;
    using mapped_type = TValue;
    using Entry = std::pair<const TKey, TValue>;

    static void Describe(Type<SerializableDictionaryBase>& type) {
        type.FIELD(_keys).FIELD(_values);
        type.BeforeStore(&SerializableDictionaryBase::OnBeforeSerialize);
        type.AfterLoad(&SerializableDictionaryBase::OnAfterDeserialize);
    }

    virtual ~SerializableDictionaryBase() = default;

    virtual void OnBeforeSerialize() {
        _keys = Keys();
        _values = Values();
    }

    /// What lies beyond the shorter list is ignored. A repeated key throws, and ends the load there.
    virtual void OnAfterDeserialize() {
        dictionary.clear();
        for (std::size_t i = 0; i < std::min(_keys.size(), _values.size()); ++i) Add(_keys[i], _values[i]);
    }

    int Count() const { return static_cast<int>(dictionary.size()); }
    bool IsReadOnly() const { return false; }
    bool ContainsKey(const TKey& key) const { return dictionary.contains(key); }
    bool Contains(const Entry& entry) const { return ContainsKey(entry.first) && (*this)[entry.first] == entry.second; }

    /// Null for an absent key.
    const TValue* TryGetValue(const TKey& key) const {
        const auto entry = dictionary.find(key);
        return entry == end() ? nullptr : &entry->second;
    }

    /// Throws for an absent key.
    const TValue& operator[](const TKey& key) const {
        const TValue* value = TryGetValue(key);
        if (!value) ExeptionHelper::KeyNotFound();
        return *value;
    }

    void Set(const TKey& key, TValue value) { dictionary.insert_or_assign(key, std::move(value)); }
    void Add(const TKey& key, TValue value) {
        if (!dictionary.emplace(key, std::move(value)).second) ExeptionHelper::DuplicateKey();
    }
    bool Remove(const TKey& key) { return dictionary.erase(key) > 0; }
    void Add(const Entry& entry) { Add(entry.first, entry.second); }
    bool Remove(const Entry& entry) { return Contains(entry) && Remove(entry.first); }
    void Clear() { dictionary.clear(); }
    void CopyTo(std::span<std::pair<TKey, TValue>> array, int arrayIndex) const {
        ArrayUtil::CopyTo(*this, array, arrayIndex);
    }

    std::vector<TKey> Keys() const {
        std::vector<TKey> keys;
        for (const Entry& entry : dictionary) keys.push_back(entry.first);
        return keys;
    }

    std::vector<TValue> Values() const {
        std::vector<TValue> values;
        for (const Entry& entry : dictionary) values.push_back(entry.second);
        return values;
    }

    auto find(const TKey& key) const { return dictionary.find(key); }
    auto begin() const { return dictionary.begin(); }
    auto end() const { return dictionary.end(); }

protected:
    std::vector<TKey> _keys;
    std::vector<TValue> _values;
    std::map<TKey, TValue> dictionary;
};

/// The same for values that carry their own key, so that content writes only `_values`.
template <class TKey, class TValue>
class SerializableDictionaryInternalKeyBase : public SerializableDictionaryBase<TKey, TValue> {
public:
    static void Describe(Type<SerializableDictionaryInternalKeyBase>& type) {
        type.template Extends<SerializableDictionaryBase<TKey, TValue>>().FIELD(editMode);
    }

    void OnBeforeSerialize() override {
        if (editMode) return;
        this->_values = this->Values();
        this->_keys.clear();
        for (const TValue& value : this->_values) this->_keys.push_back(KeySelector(value));
    }

    void OnAfterDeserialize() override {
        if (editMode) return;
        this->Clear();
        for (const TValue& value : this->_values) this->Add(KeySelector(value), value);
    }

    /// Keeps the lists and the dictionary apart, so that the lists may hold repeats while they are being edited.
    bool editMode = false;

protected:
    virtual TKey KeySelector(const TValue& value) const = 0;
};

}  // namespace kelbot
