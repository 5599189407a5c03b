#pragma once
// The selectors of joins over units' commands: the running commands about the units, and every
// odd wait, which belongs to every unit.
#include "interface/driver/node.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace orvane::Interface {

class is_actor_t {
public:
    explicit is_actor_t(std::int32_t unit_id) : unit_id(unit_id) {}

    bool operator()(const driver::node_t& node) const;

    std::int32_t unit_id;
};

class is_actors_t {
public:
    // Sorted ascending; duplicates stay.
    explicit is_actors_t(std::vector<std::int32_t> units);
    // The ids of `count` records read `stride` bytes apart from `records` (zeros too), then
    // `first` and `second` unless 0.
    is_actors_t(std::int32_t first, std::int32_t second, const void* records = nullptr, std::size_t count = 0,
                std::size_t stride = 0);

    bool operator()(const driver::node_t& node) const;

    std::vector<std::int32_t> unit_ids;
};

} // namespace orvane::Interface
