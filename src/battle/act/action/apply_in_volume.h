#pragma once
// Effects placed by the size of the actors they land on.
#include "battle/act/playback/views.h"

#include <cstdint>
#include <set>

namespace orvane::battle::act {

// The range-volume query over the actors in the grid cells, for the view's box.
presentation_command_ptr apply_in_volume(presentation_t& presentation, std::int32_t parameter, const pre_unit_t& view,
                                         const std::set<std::int32_t>& cells);

} // namespace orvane::battle::act
