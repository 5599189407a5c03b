#pragma once
#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace orvane {

// One integer field of every record, sorted ascending without duplicates.
template <class Map, class Record>
std::vector<std::int32_t> sorted_unique_values(const Map& map, std::int32_t Record::*field)
{
    std::vector<std::int32_t> values;
    values.reserve(map.size());
    for (const auto& [key, record] : map)
        values.push_back(record.*field);
    std::sort(values.begin(), values.end());
    values.erase(std::unique(values.begin(), values.end()), values.end());
    return values;
}

// True when key a has a set and c is not in it; false for a 0 argument or an unknown key.
inline bool map_of_sets_lacks(const std::unordered_map<std::int32_t, std::unordered_set<std::int32_t>>& map,
                              std::int32_t a, std::int32_t c)
{
    if (a == 0 || c == 0)
        return false;
    auto found = map.find(a);
    return found != map.end() && !found->second.contains(c);
}

} // namespace orvane
