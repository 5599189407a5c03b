#pragma once
// The orders that switch the display of a floor-wide state (alert, anacoustic, poison rain, the
// stopped world, loss, darkness) on or off, as orders of the turn or as suborders of the action
// that changed the state. Their commands come with the status display; until then they keep the
// chain given and the suborders push nothing.
#include "battle/act/order.h"

#include <cstdint>

namespace orvane::battle {
class system_t;
}

namespace orvane::battle::act {

enum class field_state_display { alert, anacoustic, poison_rain, loss };

template <field_state_display State>
class show_field_state_t : public toppable_t {
public:
    command_chain_ptr apply(presentation_t& /*presentation*/, command_chain_ptr chain) override { return chain; }

    std::uint8_t on = 0;
};

using show_alert_t = show_field_state_t<field_state_display::alert>;
using show_anacoustic_t = show_field_state_t<field_state_display::anacoustic>;
using show_poison_rain_t = show_field_state_t<field_state_display::poison_rain>;

template <field_state_display State>
class show_field_state_so : public suborder_t {
public:
    explicit show_field_state_so(std::uint8_t on) : on(on) {}
    void play(presentation_t& /*presentation*/, timeline_t& /*timeline*/, timing_t& /*timing*/) override {}

    std::uint8_t on = 0;
};

using show_alert_so = show_field_state_so<field_state_display::alert>;
using show_anacoustic_so = show_field_state_so<field_state_display::anacoustic>;
using show_poison_rain_so = show_field_state_so<field_state_display::poison_rain>;
using show_loss_so = show_field_state_so<field_state_display::loss>;

// The world stops: the battle's stop record receives the handle of its presentation.
class the_world_so : public suborder_t {
public:
    explicit the_world_so(system_t* battle) : battle(battle) {}
    void play(presentation_t& /*presentation*/, timeline_t& /*timeline*/, timing_t& /*timing*/) override {}

    system_t* battle = nullptr;
};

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

// Darkness: its level and the source the level belongs to; 0 and 1 end it.
struct dark_values_t {
    float first = 0.0f;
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
