#pragma once

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

/// A small map that keeps its entries in the order in which their keys were first added. Lookups are linear.
template <class Key, class Value>
class OrderedDictionary {
public:
    using Entry = std::pair<Key, Value>;

    OrderedDictionary() = default;
    OrderedDictionary(std::initializer_list<Entry> entries) {
        for (const Entry& entry : entries) {
            Set(entry.first, entry.second);
        }
    }

    /// A key that is there already keeps its place.
    void Set(Key key, Value value) {
        const auto place = std::ranges::find(_entries, key, &Entry::first);
        if (place != _entries.end()) {
            place->second = std::move(value);
        } else {
            _entries.emplace_back(std::move(key), std::move(value));
        }
    }

    /// Null for an absent key.
    const Value* Find(const Key& key) const {
        const auto place = std::ranges::find(_entries, key, &Entry::first);
        return place != _entries.end() ? &place->second : nullptr;
    }

    void Remove(const Key& key) {
        std::erase_if(_entries, [&key](const Entry& entry) { return entry.first == key; });
    }

    void Clear() { _entries.clear(); }
    int Count() const { return static_cast<int>(_entries.size()); }
    bool IsEmpty() const { return _entries.empty(); }
    const Entry& At(int index) const { return _entries.at(index); }

    // Range-based loops need these names.
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

    bool operator==(const OrderedDictionary&) const = default;

private:
    std::vector<Entry> _entries;
};
