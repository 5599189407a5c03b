#pragma once
// The HP display a unit's reaction shows: gauges, footer and the numbers of the change.
#include "battle/act/playback/views.h"

namespace orvane::battle::act {

// Pushes the display after `tail` and answers the node later reaction commands follow. A
// recovery shows as its own number 0.4 s after the rest of the change.
command_chain_ptr show_hp_change(presentation_t& presentation, const command_chain_ptr& tail, std::int32_t serial,
                                 std::uint32_t flags, const cell_area_t& first, const cell_area_t& second,
                                 const hp_values_t* record, bool damage_style, double recovery);

} // namespace orvane::battle::act
