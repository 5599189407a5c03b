#pragma once
// The orders of an item picked up: its pop-up over the cell and the pick-up sound with any
// speech of the unit (the sound order also serves other sounds of a unit); and an item burnt
// during an action.
#include "battle/act/playback/order.h"
#include "battle/act/suborders/timed_suborders.h"
#include "battle/unit/object.h"

#include <cstdint>
#include <string>

namespace orvane::battle::act {

class pop_item_t : public toppable_t {
public:
    using toppable_t::toppable_t;
    command_chain_ptr apply(presentation_t& presentation, command_chain_ptr chain) override;

    std::int32_t item_id = 0; // the unit row whose picture pops up
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::uint8_t flag = 1; // picks one of the pop-up's two animations
};

// The sound, when named, beside the unit's speech, when it says something.
class se_speak_t : public toppable_t {
public:
    using toppable_t::toppable_t;
    command_chain_ptr apply(presentation_t& presentation, command_chain_ptr chain) override;

    std::string sound;
    unit::event_requests_t requests; // what the unit says with the sound
};

// An item burnt at a mark of an action pops up over its cell, in the held style when a unit
// held it.
class burn_item_so : public timing_suborder_t {
public:
    explicit burn_item_so(std::int32_t mark) : timing_suborder_t(mark) {}
    void play_at(presentation_t& presentation, const command_chain_ptr& node) override;

    std::int32_t holder = 0; // 0: none
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t item_id = 0;
};

template <std::int32_t N>
class burn_item_t : public burn_item_so {
public:
    burn_item_t() : burn_item_so(N) {}
};

} // namespace orvane::battle::act
