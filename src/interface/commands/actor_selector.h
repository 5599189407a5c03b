#pragma once
// The selector of a join over units' commands: the running commands of the listed units, and
// every odd wait, which belongs to every unit. The actors' commands come with the actors.
#include "interface/driver/node.h"

#include <cstdint>
#include <vector>

namespace orvane::Interface {

class is_actors_t {
public:
    explicit is_actors_t(std::vector<std::int32_t> units);

    bool operator()(const driver::node_t& node) const;

    std::vector<std::int32_t> unit_ids; // ascending
};

} // namespace orvane::Interface
