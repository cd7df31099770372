#pragma once

#include <cstddef>
#include <vector>

// Arrays of many megabytes that are filled once (the candidates of a scattered point cloud and
// their visiting order). Filling fresh memory costs one page fault per small page; on some
// systems, virtual machines above all, that is most of the time spent. The advice asks the system
// to back the memory with huge pages instead: a hint, which changes nothing where it is not
// offered.
void AdviseHugePages(const void* data, std::size_t bytes);

// Reserves room for count elements and advises huge pages for it, before anything is written.
template <class T>
void ReserveLargeArray(std::vector<T>& values, std::size_t count) {
    values.reserve(count);
    AdviseHugePages(values.data(), values.capacity() * sizeof(T));
}
