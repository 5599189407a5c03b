// Throwing from the camp over the floor: one item taken out of the inventory, or off a floor
// item under the player, becomes a hidden floor item that the player's turn throws.
#include "battle/camp_io/floor_io.h"

#include "battle/logic/commands/inventory_slots.h"
#include "battle/camp_io/throw_skills.h"
#include "battle/control/main.h"
#include "battle/logic/commands/turn_command.h"
#include "battle/system/floors/floor_items.h"
#include "battle/system/world/system.h"
#include "battle/unit/lower.h"
#include "battle/unit/player_unit.h"

namespace orvane::battle {

namespace {

// The mode of the turn step's flicked weapon: the weapon it throws is worn.
constexpr std::int32_t flicked_weapon_mode = -1;

// One of the slot: a stack's copy holds one.
data::item_t one_of(const data::item_t& slot)
{
    data::item_t copy = slot;
    if (!copy.is_equipment())
        copy.owner_or_count = 1;
    return copy;
}

bool taken_whole(const data::item_t& slot)
{
    return slot.is_equipment() || slot.owner_or_count < 2;
}

// Lays one of the item at the cell with its actor hidden until the throw is played.
std::shared_ptr<unit::litem_t> lay_hidden(system_t& system, stratum::cell_pos cell, const data::item_t& item,
                                          presentation_command_ptr& hide)
{
    const dropped_item_t dropped = drop_item(system, cell, drop_put_down, item, {});
    if (!dropped.item)
        return nullptr;
    hide = system.interface->hide({dropped.item->unit_id}, false, false, {});
    dropped.node->push(hide);
    return dropped.item;
}

} // namespace

bool io_t::take_out_for_throw(std::int32_t index, throw_record_t& record, std::int32_t mode)
{
    record.mode_skill = mode_skill(mode);
    const auto unit = player();
    const data::item_t* held = inventory_slot_at(index);
    if (!record.mode_skill || !unit || !held)
        return false;
    record.thrower = unit;
    const data::item_list_t& inventory = data::item_list_t::unpack(data::item_list_id::inventory);
    // The camp throws only what is not worn; the flicked weapon is worn, and goes unless a
    // curse holds it on.
    const bool may_leave = mode == flicked_weapon_mode ? !held->is_worn_cursed()
                                                       : inventory.check_not_equipped(*held) == data::item_ok;
    if (!may_leave || !held->row || !held->row->usable())
        return false;
    record.throw_skill = item_throw_skill(held->id, *unit);
    if (!record.throw_skill)
        return false;

    data::item_t& slot = changed_inventory().slots[std::size_t(index)];
    if (slot.is_worn() && inventory.check_erasable(slot) == data::item_ok) {
        changed_inventory().unequip(slot);
        refresh_hp_gauge();
    }
    const data::item_t thrown = one_of(slot);
    const bool whole = taken_whole(slot);
    record.thrown = lay_hidden(*system_, {unit->area.x0, unit->area.y0}, thrown, record.hide);
    if (!record.thrown)
        return false;
    changed_inventory().erase_one(std::size_t(index), whole);
    return true;
}

camp::result_id io_t::throw_item(std::int32_t index, const input_t& input, std::int32_t mode)
{
    if (!floor_live())
        return data::io_t::throw_item(index, input, mode);
    throw_record_t record;
    if (!take_out_for_throw(index, record, mode))
        return camp::refused;
    main_->run_scheduled_command(*record.thrower, input, make_throw_command(record));
    return camp::turn_started;
}

camp::result_id io_t::throw_underfoot(const data::item_t& slot, std::int32_t unused, const input_t& input,
                                      std::int32_t mode)
{
    if (!floor_live())
        return data::io_t::throw_underfoot(slot, unused, input, mode);
    throw_record_t record;
    record.mode_skill = mode_skill(mode);
    const auto unit = player();
    if (!record.mode_skill || !unit)
        return camp::refused;
    record.thrower = unit;
    // Taken first: laying a new floor item must not change the map being walked.
    const lowers_t under = system_->lowers.filtered_in_rect(unit->area, [&](unit::lower_t& lower) {
        const auto* item = dynamic_cast<const unit::litem_t*>(&lower);
        return item && item->item.id == slot.id && item->item.row && item->item.row->usable();
    });
    for (const auto& lower : under) {
        auto floor_item = std::static_pointer_cast<unit::litem_t>(lower);
        record.throw_skill = item_throw_skill(floor_item->item.id, *unit);
        if (!record.throw_skill)
            continue;
        if (taken_whole(floor_item->item)) {
            record.thrown = floor_item;
        } else {
            record.thrown = lay_hidden(*system_, {floor_item->x, floor_item->z}, one_of(floor_item->item), record.hide);
            if (!record.thrown)
                continue;
            --floor_item->item.owner_or_count;
        }
        main_->run_scheduled_command(*unit, input, make_throw_command(record));
        return camp::turn_started;
    }
    return camp::refused;
}

} // namespace orvane::battle
