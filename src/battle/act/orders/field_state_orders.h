#pragma once
// The orders that switch the display of a floor-wide state (alert, anacoustic, poison rain, the
// stopped world, loss, darkness) on or off, as orders of the turn or as suborders of the action
// that changed the state. An order pushes its one command beside the chain it was given and
// hands that chain on; a suborder plays at the first strike, the world's stop at the motion's end.
#include "battle/act/playback/order.h"

#include <cstdint>

namespace orvane::battle {
class system_t;
}

namespace orvane::battle::act {

enum class field_state_display { alert, anacoustic, poison_rain, loss };

// The command switching the state's display on or off.
presentation_command_ptr field_state_command(presentation_t& presentation, field_state_display state, bool on);

template <field_state_display State>
class show_field_state_t : public toppable_t {
public:
    using toppable_t::toppable_t;
    command_chain_ptr apply(presentation_t& presentation, command_chain_ptr chain) override
    {
        chain->push(field_state_command(presentation, State, on != 0));
        return chain;
    }

    std::uint8_t on = 0;
};

using show_alert_t = show_field_state_t<field_state_display::alert>;
using show_anacoustic_t = show_field_state_t<field_state_display::anacoustic>;
using show_poison_rain_t = show_field_state_t<field_state_display::poison_rain>;
using show_loss_t = show_field_state_t<field_state_display::loss>;

// The node of the first strike, where the suborders of the floor-wide states play.
command_chain_ptr field_state_node(timeline_t& timeline, const timing_t& timing);

template <field_state_display State>
class show_field_state_so : public suborder_t {
public:
    explicit show_field_state_so(std::uint8_t on) : on(on) {}
    void play(presentation_t& presentation, timeline_t& timeline, timing_t& timing) override
    {
        field_state_node(timeline, timing)->push(field_state_command(presentation, State, on != 0));
    }

    std::uint8_t on = 0;
};

using show_alert_so = show_field_state_so<field_state_display::alert>;
using show_anacoustic_so = show_field_state_so<field_state_display::anacoustic>;
using show_poison_rain_so = show_field_state_so<field_state_display::poison_rain>;
using show_loss_so = show_field_state_so<field_state_display::loss>;

// The world stops when the action's motion ends: the battle's stop record receives the handle
// of its display (an empty handle leaves the record's as it is).
class the_world_so : public suborder_t {
public:
    explicit the_world_so(system_t* battle) : battle(battle) {}
    void play(presentation_t& presentation, timeline_t& timeline, timing_t& timing) override;

    system_t* battle = nullptr;
};

// The stopped world runs again: the music stops and what played when it stopped plays again.
class restore_the_world_t : public toppable_t {
public:
    using toppable_t::toppable_t;
    command_chain_ptr apply(presentation_t& presentation, command_chain_ptr chain) override;
};

// Darkness: its level and the source the level belongs to; a level of 0 ends the source's.
struct dark_values_t {
    float first = 0.0f;
    std::int32_t second = floor_dark_source;
};

class show_dark_t : public toppable_t {
public:
    using toppable_t::toppable_t;
    command_chain_ptr apply(presentation_t& presentation, command_chain_ptr chain) override;

    dark_values_t values;
};

class show_dark_so : public suborder_t {
public:
    void play(presentation_t& presentation, timeline_t& timeline, timing_t& timing) override;

    dark_values_t values;
};

} // namespace orvane::battle::act
