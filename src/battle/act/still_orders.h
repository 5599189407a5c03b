#pragma once
// A unit standing still for its turn, facing a direction. It keeps the unit's chain as it is
// until the motion presentation brings its turn on the spot.
#include "battle/act/order.h"

#include <cstdint>

namespace orvane::battle::act {

class still_t : public busiable_t {
public:
    still_t(std::int32_t unit, std::int32_t direction) : unit(unit), direction(direction) {}

    void play(play_context_t& /*context*/) override {}

    std::int32_t unit;
    std::int32_t direction;
};

} // namespace orvane::battle::act
