#pragma once
// A hostile act as the battle and the computer-controlled units remember it: the turn it came
// in and the unit that did it.
#include <cstdint>

namespace orvane::battle::logic {

struct hostile_act_t {
    std::uint32_t turn = 0;
    std::int32_t actor = 0; // unit id; 0 none yet
    bool operator==(const hostile_act_t&) const = default;
};

} // namespace orvane::battle::logic
