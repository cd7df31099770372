#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "export/mesh/PackedKeyMap.h"

// The edges of a face list by key: under each undirected edge, the records of the faces that
// use it (face, where its edge starts, where it ends) in the order they were added. Records lie
// in one flat array, chained per key.
class EdgeRegistry {
  public:
    struct Record {
        int64_t face;
        int64_t first;
        int64_t second;
        friend bool operator==(const Record&, const Record&) = default;
    };

    explicit EdgeRegistry(std::size_t expectedRecords = 0);

    void Add(int64_t face, int64_t first, int64_t second);

    // Calls visit(record) for every record under the key, in the order added.
    template <class Visit>
    void ForEach(uint64_t key, Visit&& visit) const {
        const Chain* chain = chains_.find(key);
        for (int64_t r = chain ? chain->head : kNone; r != kNone; r = next_[r]) {
            visit(records_[r]);
        }
    }

    std::vector<Record> Records(uint64_t key) const;

  private:
    static constexpr int64_t kNone = -1;
    struct Chain {
        int64_t head = kNone;
        int64_t tail = kNone;
    };

    PackedKeyMap<Chain> chains_;
    std::vector<Record> records_;
    std::vector<int64_t> next_;  // the next record under the same key
};
