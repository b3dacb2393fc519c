#pragma once

// Checked look-ups, for indices, names and coordinates that come from a file.

#include <cmath>
#include <cstdint>
#include <iterator>

namespace qv {

/// The element at an index; null outside the list.
template <typename List> auto elementAt(List& list, int64_t index) -> decltype(&list[0]) {
    return index >= 0 && index < std::ssize(list) ? &list[size_t(index)] : nullptr;
}

/// The same in a list of lists.
template <typename Lists> auto* cellAt(Lists& lists, int64_t outer, int64_t inner) {
    auto* list = elementAt(lists, outer);
    return list ? elementAt(*list, inner) : nullptr;
}

/// What the smart pointer under a key points to; null if the table lacks the key.
template <typename Table, typename Key> auto* findIn(const Table& table, const Key& key) {
    const auto entry = table.find(key);
    return entry == table.end() ? nullptr : entry->second.get();
}

/// The same in a table of tables.
template <typename Tables, typename Key>
auto* findIn(const Tables& tables, const Key& group, const Key& key) {
    const auto entry = tables.find(group);
    return entry == tables.end() ? nullptr : findIn(entry->second, key);
}

/// The same in the first table that has the key.
template <typename Tables, typename Key>
auto findInAny(const Tables& tables, const Key& key) -> decltype(findIn(tables, key, key)) {
    for (const auto& [group, table] : tables) {
        if (auto* found = findIn(table, key))
            return found;
    }
    return nullptr;
}

/// No coordinate lies further out. Up to here a float holds every whole number.
inline constexpr int kMaxCoordinate = 1 << 24;

/// Any float, cut to a whole number that sums and differences cannot overflow with.
inline int wholePixels(float coordinate) {
    return int(std::fmax(float(-kMaxCoordinate), std::fmin(coordinate, float(kMaxCoordinate))));
}

} // namespace qv
