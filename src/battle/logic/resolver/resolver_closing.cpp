#include "battle/logic/resolver/resolver_closing.h"

#include "battle/act/action/action.h"
#include "battle/logic/actions/skill_rows.h"
#include "battle/logic/commands/action_flags.h"
#include "battle/logic/commands/controllers.h"
#include "battle/logic/effects/items/floor_item_identification.h"
#include "battle/logic/orders/suborder_appenders.h"
#include "battle/system/world/system.h"
#include "battle/turn/moves/item_seen.h"
#include "battle/unit/lower.h"
#include "battle/unit/npc_units.h"
#include "data/items/item_list.h"
#include "data/record/run_records.h"

namespace orvane::battle::logic {

namespace {

// The first slot of the item id at or after `from`, then from the start; worn items are passed
// over. The list's size for none.
std::size_t find_consumable_slot(const data::item_list_t& list, std::int32_t item_id, std::size_t from)
{
    const auto consumable = [&](std::size_t i) { return list.slots[i].id == item_id && !list.slots[i].is_worn(); };
    for (std::size_t i = from; i < list.size(); ++i)
        if (consumable(i))
            return i;
    for (std::size_t i = 0; i < std::min(from, list.size()); ++i)
        if (consumable(i))
            return i;
    return list.size();
}

void consume_floor_item(act::action_t& order, const turn_command_t& command, unit::unit_t& user)
{
    const std::shared_ptr<unit::litem_t> floor_item = floor_item_of(*user.system, command);
    if (!floor_item)
        return;
    order.consumed_items->push_back(floor_item->item.id);
    if (floor_item->item.count() > 1) {
        --floor_item->item.owner_or_count;
        return;
    }
    user.system->lowers.erase_by_serial(floor_item->unit_id);
    push_erase_actor(order, floor_item->unit_id);
}

} // namespace

std::int32_t used_item_id(const turn_command_t& command)
{
    const bool from_inventory = command.inventory_index() != info::unset_int;
    return uses_item(command) || from_inventory ? command.id : 0;
}

std::shared_ptr<unit::litem_t> floor_item_of(system_t& system, const turn_command_t& command)
{
    const std::shared_ptr<data::item_t> item = command.item.lock();
    if (!item)
        return nullptr;
    for (const lower_map_t::entry_t& entry : system.lowers.entries)
        if (auto floor_item = std::dynamic_pointer_cast<unit::litem_t>(entry.lower);
            floor_item && &floor_item->item == item.get())
            return floor_item;
    return nullptr;
}

void report_known_items(system_t& system, act::action_t& order, const turn_command_t& command,
                        identified_items_t& items, bool item_seen)
{
    const std::int32_t item_id = used_item_id(command);
    if (item_id != 0 && item_seen && mark_item_seen(item_id)) {
        std::shared_ptr<data::item_t> item = command.item.lock();
        items.insert(item ? item : command.item_copy);
    }
    if (items.empty())
        return;
    std::set<std::int32_t> ids;
    for (const auto& item : items)
        if (item)
            ids.insert(item->id);
    make_footer_so_of_ids(system, order.suborders, ids);
}

void consume_used_item(act::action_t& order, const turn_command_t& command, unit::unit_t& user,
                       const info::skillinf_t& basic)
{
    const std::int32_t item_id = used_item_id(command);
    if (item_id == 0)
        return;
    if (!order.consumed_items)
        order.consumed_items = std::make_unique<std::vector<std::int32_t>>();
    if (command.inventory_index() == info::unset_int) {
        if (basic.effect_kind != resolver_kind::throw_row)
            consume_floor_item(order, command, user);
        return;
    }
    data::item_list_t& inventory = data::item_list_t::change(data::item_list_id::inventory);
    const std::size_t from = command.inventory_index() < 0 ? 0 : std::size_t(command.inventory_index());
    const std::size_t slot = find_consumable_slot(inventory, item_id, from);
    if (slot == inventory.size())
        return;
    order.consumed_items->push_back(inventory.slots[slot].id);
    inventory.erase_one(slot, false);
}

void record_user_position(const unit::unit_t& user, const info::skillinf_t& basic)
{
    if (!basic.flag(84, 5) || !basic.flag(81, 3))
        return;
    const data::cell_facing_t place{stratum::to_grid_no({user.area.x0, user.area.y0}), user.dir, 0};
    data::capture_record_t& record = data::change_capture_record();
    if (user.side_flags & (unit::side_player | unit::side_plain)) {
        record.own = {place.cell, place.facing, record.own.stamp + 1};
    } else if ((user.side_flags & unit::side_companion) && user.race) {
        ++record.races_stamp;
        record.races[user.race->id] = {place.cell, place.facing, record.races_stamp};
    }
}

void remember_ai_target(unit::unit_t& user, const ai_context_t& context)
{
    const std::shared_ptr<unit::unit_t> target = context.target.lock();
    if (!target || !dynamic_cast<unit::npc_unit_t*>(&user))
        return;
    const auto [player_stamp, companion_stamp] = capture_stamps();
    if (target->side_flags & unit::side_player)
        user.ai().capture_mark_1 = player_stamp;
    else if (target->side_flags & unit::side_companion)
        user.ai().capture_mark_2 = companion_stamp;
}

void refresh_visibility(order_list_t& orders, unit::unit_t& user, stratum::cell_pos start)
{
    if ((user.side_flags & unit::side_party_bits) == 0)
        return;
    if (user.area.x0 != start.x || user.area.y0 != start.y) {
        std::vector<std::shared_ptr<unit::npc_unit_t>> units;
        for (const auto& [id, object] : user.system->units)
            if (auto npc = std::dynamic_pointer_cast<unit::npc_unit_t>(object))
                units.push_back(std::move(npc));
        for (const auto& npc : units)
            npc->refresh_hiding(orders, false, &user);
    } else if (auto* npc = dynamic_cast<unit::npc_unit_t*>(&user)) {
        npc->refresh_hiding(orders, false, &user);
    }
}

} // namespace orvane::battle::logic
