#pragma once
// The orders of an item picked up: its pop-up over the cell and the pick-up sound with any
// speech of the unit (the sound order also serves other sounds of a unit). Their commands come with the item presentation; until then they keep the
// chain given.
#include "battle/act/order.h"
#include "battle/unit/object.h"

#include <cstdint>
#include <string>

namespace orvane::battle::act {

class pop_item_t : public toppable_t {
public:
    using toppable_t::toppable_t;
    command_chain_ptr apply(presentation_t& /*presentation*/, command_chain_ptr chain) override { return chain; }

    std::int32_t item_id = 0;
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::uint8_t flag = 1;
};

class se_speak_t : public toppable_t {
public:
    using toppable_t::toppable_t;
    command_chain_ptr apply(presentation_t& /*presentation*/, command_chain_ptr chain) override { return chain; }

    std::string sound;
    unit::event_requests_t requests; // what the unit says with the sound
};

} // namespace orvane::battle::act
