#pragma once
// Parts that reach below the ground take no depth behind it: seen from above, each vertex takes
// at most the depth of the ground point on its line of sight.
#include "scene/articulated/part_list.h"

#include <vector>

namespace orvane::articulated::detail {

// Nothing changes unless the device's camera looks downwards and its world-to-screen mapping
// can be inverted.
void ClampToGround(const std::vector<SPartState*>& parts, float ground_height);

} // namespace orvane::articulated::detail
