#pragma once
// Gives a unit a stored passive by the row id of the rule tables, once.
#include "battle/unit/unit.h"
#include "data/rules/passives.h"

#include <cstdint>
#include <memory>

namespace orvane::test {

inline void give_passive(battle::unit::unit_t& unit, std::int32_t id)
{
    unit.add_passive(std::make_shared<const data::passive_source_t>(data::passive_source_t{id}), 1.0);
}

} // namespace orvane::test
