#include "battle/turn/moves/floor_item_taking.h"

#include "battle/system/world/system.h"
#include "battle/turn/moves/item_seen.h"
#include "battle/unit/lower.h"
#include "core/skip_binding.h"
#include "data/items/item_list.h"
#include "data/record/record_caches.h"

namespace orvane::battle {

std::int32_t take_into_inventory(const unit::litem_t& item, const unit::unit_t& taker)
{
    const data::item_t& slot = item.item;
    const bool worn = slot.is_equipment() && slot.owner_or_count != 0;
    data::item_list_t& inventory = data::item_list_t::change(data::item_list_id::inventory);
    if (worn || inventory.check_addable(slot) != data::item_ok)
        return -1;
    const std::size_t index = inventory.insert(slot);
    data::item_t* taken = inventory.at(index);
    logic::identify_by_passive144(taker, std::span(&taken, 1));
    if (slot.row && slot.row->changes_player_data())
        data::invalidate_player_caches();
    return std::int32_t(index);
}

pick_up_result_t pick_up_items_under(unit::unit_t& unit)
{
    system_t& system = *unit.system;
    pick_up_result_t result;
    std::vector<std::shared_ptr<unit::lower_t>> items;
    system.lowers.any_in_box(unit.area, [&](unit::lower_t& lower) {
        if (dynamic_cast<unit::litem_t*>(&lower)) {
            items.push_back(std::static_pointer_cast<unit::lower_t>(lower.shared_from_this()));
            return false;
        }
        if (lower.race && lower.race->ignored_by_follow_ups())
            return false;
        result.blocked = true;
        return true;
    });
    const std::int32_t cell = stratum::to_grid_no({unit.area.x0, unit.area.y0});
    if (result.blocked || system.controller.expired() || items.empty() || cell == system.follow_up_cell)
        return result;
    system.follow_up_cell = cell;
    const bool fast_forward = core::is_fast_forward_held();
    for (auto& lower : items) {
        const auto& item = static_cast<const unit::litem_t&>(*lower);
        if (!fast_forward && take_into_inventory(item, unit) >= 0) {
            system.lowers.erase_by_serial(item.unit_id);
            result.picked_up.push_back(std::move(lower));
        } else {
            result.left_lying.push_back(std::move(lower));
        }
    }
    return result;
}

} // namespace orvane::battle
