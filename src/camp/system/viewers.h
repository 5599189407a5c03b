#pragma once
// The two panels the camp's menus describe the cursor's thing in: the status panel (a member's
// statistics and equipment) and the help balloon. The facilities make them; either may be
// absent, and a menu then shows nothing there. Every answer is a handle that keeps what it shows
// on screen while it lives.
#include "data/item_slot.h"

#include <cstdint>
#include <memory>

namespace orvane::camp {

class status_viewer_t {
public:
    virtual ~status_viewer_t() = default;
    // The equipment part for the item: with `compare`, against what the current member wears;
    // `level_change` is the level difference shown beside it.
    virtual std::shared_ptr<void> show_equipment(const data::item_t& slot, bool compare, std::int32_t level_change) = 0;
};

class balloon_viewer_t {
public:
    virtual ~balloon_viewer_t() = default;
    // Keeps the balloon shown.
    virtual std::shared_ptr<void> show() = 0;
    // The see-through backdrop behind the balloon (flag 0 for the item menus).
    virtual std::shared_ptr<void> make_backdrop(bool flag) = 0;
    // The item's passive effects, their values raised by `level_offset`.
    virtual std::shared_ptr<void> show_passives(const data::item_t& slot, std::int32_t level_offset) = 0;
    // The text entry of the id (group 0), for the item.
    virtual std::shared_ptr<void> show_item_text(std::int32_t text_id, const data::item_t& slot) = 0;
    virtual std::shared_ptr<void> show_text(std::int32_t text_id) = 0;
};

} // namespace orvane::camp
