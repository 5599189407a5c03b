#pragma once
// The orders that switch the display of a floor-wide state (alert, anacoustic, poison rain) on
// or off. Their commands come with the status display; until then they keep the chain given.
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

} // namespace orvane::battle::act
