#pragma once
// Items dropped onto the floor, and the sorted cell caches and lookups the movement and warp
// rules ask often: cells of units that block floor objects, cells of marked objects, the warp
// trap a floor leads to.
#include "battle/presentation/command_chain.h"
#include "battle/stratum/grid.h"
#include "data/items/item_slot.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace orvane::battle {

class system_t;
namespace unit {
class litem_t;
class ltrap_t;
} // namespace unit

// The row of the marked object.
inline constexpr std::int32_t marked_object_id = 0x3F7;

// Why an item is dropped: the identification of the run carries over for all but the player's
// own putting down (and a reason 5 item whose slot says how it is identified).
enum drop_reason_t : std::int32_t {
    drop_by_command = 0,
    drop_put_down = 1,
    drop_by_rules_first = 2,
    drop_by_rules_last = 5,
};

struct dropped_item_t {
    std::shared_ptr<unit::litem_t> item;
    command_chain_ptr node;
};

// Nothing is made, and no serial taken, for a slot without an item row.
dropped_item_t drop_item(system_t& system, stratum::cell_pos position, std::int32_t reason, data::item_t item,
                         command_chain_ptr link);

// Sorted; made on first use after they were dropped.
const std::vector<std::int32_t>& blocking_unit_cells(system_t& system);
const std::vector<std::int32_t>& marked_object_cells(system_t& system);
bool box_has_marked_object(system_t& system, const stratum::cell_box& box);

// Warp markers a sub-kind 2 trap carries.
inline constexpr std::int32_t warp_mark_low = std::int32_t(0x80000001u);
inline constexpr std::int32_t warp_mark_middle = std::int32_t(0x80000002u);
inline constexpr std::int32_t warp_mode = 4;

struct warp_mark_t {
    std::shared_ptr<unit::ltrap_t> trap;
    std::int32_t mode = -1;
    std::int32_t marker = 0;
    std::int32_t value = 0;
    std::int32_t flag = 0;
};
// The first trap marked 0x80000003, 0x80000005 or 0x80000007; else the last marked
// 0x80000002; else the last marked 0x80000001; else the start record.
warp_mark_t find_warp_mark(system_t& system, warp_mark_t start);
inline warp_mark_t first_warp_mark(system_t& system)
{
    return find_warp_mark(system, {});
}
// The warp trap a floor-wide warp aims at: the trap first_warp_mark finds, or none.
std::shared_ptr<unit::ltrap_t> find_anchor_object(system_t& system);

} // namespace orvane::battle
