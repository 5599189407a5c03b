#pragma once
// The two panels the camp's menus describe the cursor's thing in: the status panel (a member's
// statistics and equipment) and the help balloon. The facilities make them; either may be
// absent, and a menu then shows nothing there. Every answer is a handle that keeps what it shows
// on screen while it lives.
#include "data/items/item_slot.h"

#include <cstdint>
#include <memory>

namespace orvane::camp {

class status_viewer_t {
public:
    virtual ~status_viewer_t() = default;
    // Rebuilds the panel; the camp runs it once after making all its panels.
    virtual void refresh() {}
    // The equipment part for the item: with `compare`, against what the current member wears;
    // `level_change` is the level difference shown beside it.
    virtual std::shared_ptr<void> show_equipment(const data::item_t& slot, bool compare, std::int32_t level_change) = 0;
};

// The help balloon is `balloon_viewer_t` (camp/viewers/balloon_viewer.h).
class balloon_viewer_t;

} // namespace orvane::camp
