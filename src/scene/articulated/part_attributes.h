#pragma once
#include "scene/articulated/part_list.h"

namespace orvane::articulated::detail {

// One attribute's value at the frame applied to the part's values; CELL selects the state's
// cell among the pack's cell maps.
void ApplyAttribute(const SsAttribute& attribute, std::int32_t frame, const SsAnimePack& pack, SPartState& state,
                    SPartValues& values);

} // namespace orvane::articulated::detail
