#pragma once
// The party's chain of units (the player and the valets), kept by the battle in chain order.
#include <cstdint>
#include <memory>
#include <vector>

namespace orvane::battle::unit {

class unit_t;

class has_unit_chain_t {
public:
    virtual ~has_unit_chain_t() = default;
    // Enters the unit into the battle's chain.
    virtual void chain_link() {}
    virtual std::shared_ptr<unit_t> chain_neighbour(std::int32_t /*which*/) const { return {}; }
    virtual std::vector<std::shared_ptr<unit_t>> chain_members() const { return {}; }
};

} // namespace orvane::battle::unit
