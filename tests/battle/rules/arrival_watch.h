#pragma once
// The units that came onto a floor since a moment of a test: the unit map's serials noted then,
// the units of every other serial now, in serial order (the order they came).
#include "battle/system/system.h"
#include "battle/unit/unit.h"

#include <cstdint>
#include <set>
#include <vector>

namespace orvane::test {

class arrival_watch_t {
public:
    void note(const battle::system_t& system)
    {
        known_.clear();
        for (const auto& [serial, object] : system.units)
            known_.insert(serial);
    }

    std::vector<battle::unit::unit_t*> arrived(const battle::system_t& system) const
    {
        std::vector<battle::unit::unit_t*> units;
        for (const auto& [serial, object] : system.units)
            if (!known_.contains(serial))
                units.push_back(dynamic_cast<battle::unit::unit_t*>(object.get()));
        return units;
    }

private:
    std::set<std::uint32_t> known_;
};

} // namespace orvane::test
