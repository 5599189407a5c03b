#pragma once
// What the work on one floor object after a turn answers.
#include "battle/presentation/command_chain.h"

#include <cstdint>
#include <memory>

namespace orvane::battle {

struct follow_up_result_t {
    // The floor objects still waiting for this turn are dropped.
    bool stop = false;
    // The inventory index of a picked-up item, else -1.
    std::int32_t value = -1;
    // The question box of a trap's floor exit, else empty.
    std::weak_ptr<void> node;
    // What the object's messages are logged after; empty: the command container.
    command_chain_ptr chain;
};

} // namespace orvane::battle
