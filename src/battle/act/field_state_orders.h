#pragma once
// The orders that switch the display of a floor-wide state (alert, anacoustic, poison rain, the
// stopped world, loss, darkness) on or off. Their commands come with the status display; until
// then they keep the chain given and the suborder pushes nothing.
#include "battle/act/order.h"

#include <cstdint>

namespace orvane::battle::act {

enum class field_state_display { alert, anacoustic, poison_rain };

template <field_state_display State>
class show_field_state_t : public toppable_t {
public:
    command_chain_ptr apply(presentation_t& /*presentation*/, command_chain_ptr chain) override { return chain; }

    std::uint8_t on = 0;
};

using show_alert_t = show_field_state_t<field_state_display::alert>;
using show_anacoustic_t = show_field_state_t<field_state_display::anacoustic>;
using show_poison_rain_t = show_field_state_t<field_state_display::poison_rain>;

// The stopped world runs again (flag 0 ends the state).
class restore_the_world_t : public toppable_t {
public:
    using toppable_t::toppable_t;
    command_chain_ptr apply(presentation_t& /*presentation*/, command_chain_ptr chain) override { return chain; }

    std::uint8_t flag = 0;
};

class show_loss_t : public toppable_t {
public:
    using toppable_t::toppable_t;
    command_chain_ptr apply(presentation_t& /*presentation*/, command_chain_ptr chain) override { return chain; }

    std::uint8_t flag = 0;
};

// Darkness: the values 0 and 1 end it.
struct dark_values_t {
    std::int32_t first = 0;
    std::int32_t second = 1;
};

class show_dark_t : public toppable_t {
public:
    using toppable_t::toppable_t;
    command_chain_ptr apply(presentation_t& /*presentation*/, command_chain_ptr chain) override { return chain; }

    dark_values_t values;
};

class show_dark_so : public suborder_t {
public:
    void play(presentation_t& /*presentation*/, timeline_t& /*timeline*/, timing_t& /*timing*/) override {}

    dark_values_t values;
};

} // namespace orvane::battle::act
