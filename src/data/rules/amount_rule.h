#pragma once
// The amount a skill row gives a unit of some level (the money that a take skill steals).
#include "data/tables/row_layouts.h"

#include <cstdint>

namespace orvane::data {

struct amount_rule_t {
    std::int32_t mode = 0; // 0 fixed, 1 scaled by the level
    std::int32_t fixed_amount = 0;
    float factor = 0.0f;

    // The rule in a skill row's parameter block: mode at 32, amount at 36, factor at 52.
    static amount_rule_t from_row(const info::skillinf_t& row);

    // Mode 0: the fixed amount; mode 1: ceil(level x factor); both at least 1. Other modes 0.
    std::int32_t evaluate(std::int32_t level) const;
};

} // namespace orvane::data
