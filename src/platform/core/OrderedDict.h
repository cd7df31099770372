/*
 * Keeps the entries in a vector in the order they were added, plus a hash map from each key to its
 * position in that vector. Lookups go through the hash, and listing goes through the vector. A key
 * is held at most once, since Set replaces the value of a present key where it stands.
 */
#pragma once

#include <cstddef>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/Exceptions.h"
#include "platform/core/Value.h"

// A dictionary that lists its keys in the order they were added. A missing key raises
// KeyNotFoundException.
template <class K = Value, class V = Value, class Hash = ValueHash>
class OrderedDict {
public:
    using Entry = std::pair<K, V>;

    bool HasKey(const K& key) const { return index_.count(key) > 0; }
    std::size_t Count() const { return entries_.size(); }

    // The returned reference holds only until a later Set adds a key or Remove runs, either of
    // which may move the vector's storage.
    const V& Value(const K& key) const {
        auto it = index_.find(key);
        if (it == index_.end()) {
            throw KeyNotFoundException("Key not found");
        }
        return entries_[it->second].second;
    }
    // A missing key returns the fallback instead of raising. The value comes back by value.
    V Lookup(const K& key, V fallback) const {
        auto it = index_.find(key);
        return it == index_.end() ? std::move(fallback) : entries_[it->second].second;
    }
    // Adds the key at the end, or replaces its value where it stands.
    void Set(const K& key, V value) {
        auto it = index_.find(key);
        if (it != index_.end()) {
            entries_[it->second].second = std::move(value);
            return;
        }
        // A new key's position is the entry count before the push, that is, the index it will take
        // at the end.
        index_.emplace(key, entries_.size());
        entries_.emplace_back(key, std::move(value));
    }
    void Remove(const K& key) {
        auto it = index_.find(key);
        if (it == index_.end()) {
            throw KeyNotFoundException("Key not found");
        }
        // Erasing shifts every later entry down by one, so the whole index is rebuilt from the
        // vector, at a cost that grows with the count.
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(it->second));
        index_.clear();
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            index_.emplace(entries_[i].first, i);
        }
    }
    void RemoveAll() {
        entries_.clear();
        index_.clear();
    }
    std::vector<K> Keys() const {
        std::vector<K> keys;
        keys.reserve(entries_.size());
        for (const auto& e : entries_) {
            keys.push_back(e.first);
        }
        return keys;
    }
    const std::vector<Entry>& Entries() const { return entries_; }

private:
    std::vector<Entry> entries_;
    std::unordered_map<K, std::size_t, Hash> index_;
};

using Dictionary = OrderedDict<>;
