/*
 * Records are appended to one flat array and linked onto their key's chain, so ForEach and Records
 * walk a key's records head to tail in the order added.
 */
#include "export/mesh/EdgeRegistry.h"

#include "export/mesh/MeshCAD.h"

EdgeRegistry::EdgeRegistry(std::size_t expectedRecords) : chains_(expectedRecords / 2) {
    records_.reserve(expectedRecords);
    next_.reserve(expectedRecords);
}

void EdgeRegistry::Add(int64_t face, int64_t first, int64_t second) {
    const uint64_t key = MeshCAD::EdgeKey(first, second);
    const auto index = static_cast<int64_t>(records_.size());
    records_.push_back({face, first, second});
    next_.push_back(kNone);
    // A new key starts a one-record chain; otherwise the old tail links to the new record.
    auto [chain, added] = chains_.tryEmplace(key, {index, index});
    if (!added) {
        next_[chain->tail] = index;
        chain->tail = index;
    }
}

std::vector<EdgeRegistry::Record> EdgeRegistry::Records(uint64_t key) const {
    std::vector<Record> found;
    ForEach(key, [&](const Record& r) { found.push_back(r); });
    return found;
}
