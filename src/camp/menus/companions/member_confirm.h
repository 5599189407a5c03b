#pragma once
// The question the companion menus ask before they change a companion, and what follows a yes:
// the change, the companion's youkon shown anew, and the report of what the companion gained.
#include "camp/menus/lists/itemlike_data.h"

#include <cstdint>
#include <functional>

namespace orvane::camp {

class menu_node_t;

// Asks btText group 0 `message` about the companion (its name filled in) and plays "se001" when
// the question opened ("se003" when it did not). Yes runs `on_yes` and reports the change; the
// node is then rebuilt once the report is dismissed, or closed at once with `close_after`. No
// rebuilds the node unless `close_after`. The answer reaches the node only while it lives.
void confirm_for_member(menu_node_t& node, std::int32_t valet, text_id message, std::function<void()> on_yes,
                        bool close_after);

} // namespace orvane::camp
