#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

// A hash map from 64-bit keys to small values, for the edge tables of the mesh builder: open
// addressing with linear probing in three flat arrays, so that a mesh of 10^5 edges costs no
// allocation per edge.
template <class Value>
class PackedKeyMap {
  public:
    explicit PackedKeyMap(std::size_t expected = 0) { rehash(capacityFor(expected)); }

    // The value under the key; when the key is new it is stored with init first. The flag is
    // true for a new key. The pointer stays valid until the next insertion.
    std::pair<Value*, bool> tryEmplace(uint64_t key, const Value& init) {
        if (2 * (size_ + 1) > keys_.size()) {
            rehash(2 * keys_.size());
        }
        std::size_t slot = mix(key) & mask_;
        while (used_[slot]) {
            if (keys_[slot] == key) {
                return {&values_[slot], false};
            }
            slot = (slot + 1) & mask_;
        }
        used_[slot] = 1;
        keys_[slot] = key;
        values_[slot] = init;
        ++size_;
        return {&values_[slot], true};
    }

    const Value* find(uint64_t key) const {
        for (std::size_t slot = mix(key) & mask_; used_[slot]; slot = (slot + 1) & mask_) {
            if (keys_[slot] == key) {
                return &values_[slot];
            }
        }
        return nullptr;
    }

    std::size_t size() const { return size_; }

  private:
    // At most half full.
    static std::size_t capacityFor(std::size_t expected) {
        std::size_t capacity = 16;
        while (capacity < 2 * expected) {
            capacity *= 2;
        }
        return capacity;
    }

    // The finaliser of splitmix64: packed vertex pairs spread over all slots.
    static uint64_t mix(uint64_t key) {
        key ^= key >> 30;
        key *= 0xbf58476d1ce4e5b9ULL;
        key ^= key >> 27;
        key *= 0x94d049bb133111ebULL;
        return key ^ (key >> 31);
    }

    void rehash(std::size_t capacity) {
        std::vector<uint64_t> keys(capacity);
        std::vector<Value> values(capacity);
        std::vector<uint8_t> used(capacity, 0);
        keys.swap(keys_);
        values.swap(values_);
        used.swap(used_);
        mask_ = capacity - 1;
        size_ = 0;
        for (std::size_t i = 0; i < used.size(); ++i) {
            if (used[i]) {
                tryEmplace(keys[i], values[i]);
            }
        }
    }

    std::vector<uint64_t> keys_;
    std::vector<Value> values_;
    std::vector<uint8_t> used_;
    std::size_t mask_ = 0;
    std::size_t size_ = 0;
};
