// Items moving between the floor under the player and the inventory from the camp: picking up
// (and equipping at once), exchanging an inventory item for a floor item, and putting one down.
#include "battle/camp_io/floor_io.h"

#include "battle/act/playback/log.h"
#include "battle/logic/commands/inventory_slots.h"
#include "battle/camp_io/item_lines.h"
#include "battle/control/floor_item_pick_up.h"
#include "battle/control/lowers_builder.h"
#include "battle/logic/steps/cell_searches.h"
#include "battle/system/floors/floor_items.h"
#include "battle/system/world/system.h"
#include "battle/turn/moves/item_seen.h"
#include "battle/unit/lower.h"
#include "battle/unit/player_unit.h"
#include "core/ports.h"
#include "data/items/item_list.h"
#include "data/record/record_caches.h"


namespace orvane::battle {

namespace {

constexpr std::int32_t put_down_text = 14;
constexpr std::int32_t exchanged_text = 166;
constexpr char put_down_sound[] = "sb050";
constexpr float drop_height = 2.0f;
constexpr double drop_sink_seconds = 1.0;

// Takes a single item off when the list lets it go (a worn cursed one stays on): the player's
// caches are dropped when it was worn. Answers whether it may be taken off.
bool take_off(data::item_t& slot)
{
    if (data::item_list_t::unpack(data::item_list_id::inventory).check_erasable(slot) != data::item_ok)
        return false;
    changed_inventory().unequip(slot);
    return true;
}

} // namespace

camp::result_id io_t::pick_up_underfoot(const data::item_t& slot, std::int32_t* equip_result, bool quiet,
                                        stratum::cell_pos* cell, std::int32_t* index)
{
    const auto unit = player();
    const auto item = find_floor_item_underfoot(slot);
    if (!unit || !item)
        return camp::refused;
    if (cell)
        *cell = {item->x, item->z};
    lowers_builder_t builder(*system_);
    const follow_up_result_t taken = pick_up_floor_item(*item, *unit, builder.messages);
    if (index)
        *index = taken.value;
    const camp::result_id result = taken.chain ? camp::done_without_turn : camp::refused;
    if (quiet && result != camp::refused)
        builder.messages.clear();
    command_chain_ptr start = taken.chain;
    builder.flush(start, {});
    builder.finish(start);
    if (equip_result && result != camp::refused) {
        data::item_list_t& inventory = changed_inventory();
        *equip_result = inventory.equip(inventory.slots[std::size_t(taken.value)], unit->race->id, true,
                                        [this] { return has_passive107(); });
    }
    return result;
}

camp::result_id io_t::pick_up(const data::item_t& slot, bool& sound_played)
{
    const camp::result_id result = pick_up_underfoot(slot, nullptr, false, nullptr, nullptr);
    if (result != camp::refused)
        sound_played = false;
    return result;
}

camp::result_id io_t::pick_up_and_equip(const data::item_t& slot, std::int32_t /*unused*/, const input_t& input)
{
    const std::int32_t before = equip_bonus_message();
    std::int32_t mode = 0;
    std::int32_t index = -1;
    if (pick_up_underfoot(slot, &mode, true, nullptr, &index) == camp::refused)
        return camp::refused;
    return finish_equipping(*inventory_slot_at(index), before, mode, input);
}

camp::result_id io_t::swap_with_underfoot(const data::item_t& slot, bool& sound_played, std::int32_t index)
{
    const auto unit = player();
    const data::item_t* held = inventory_slot_at(index);
    // A worn cursed item cannot leave the inventory, and an item without a floor row could not
    // lie on the floor: the exchange is refused with nothing changed.
    if (!unit || !held || held->is_worn_cursed() || !held->row || !held->row->is_item()
        || !find_floor_item_underfoot(slot))
        return camp::refused;
    const data::item_t wanted = slot;
    const data::item_list_t backup = data::item_list_t::unpack(data::item_list_id::inventory);

    data::item_t& inventory_slot = changed_inventory().slots[std::size_t(index)];
    if (take_off(inventory_slot))
        refresh_hp_gauge();
    data::item_t removed = inventory_slot;
    changed_inventory().erase_one(std::size_t(index), true);

    stratum::cell_pos cell = stratum::unset_cell_pos;
    if (pick_up_underfoot(wanted, nullptr, true, &cell, nullptr) == camp::refused) {
        changed_inventory() = backup;
        data::invalidate_player_caches();
        return camp::refused;
    }
    data::item_t* seen = &removed;
    logic::identify_by_passive144(*unit, std::span(&seen, 1));
    battle::drop_item(*system_, cell, drop_put_down, removed, {});

    presentation_t& ui = *system_->interface;
    ui.container()->push(ui.log_ex(act::log_sequence, item_line(exchanged_text, {&wanted, &removed}), {}));
    sound_played = false;
    return camp::exchanged;
}

bool io_t::can_drop_item(std::int32_t index)
{
    const auto unit = player();
    const data::item_t* slot = inventory_slot_at(index);
    if (!unit || !slot || slot->is_worn_cursed() || !slot->row || !slot->row->is_item())
        return false;
    const logic::placement_request_t request = logic::placement_request(*system_, *slot->row, false);
    return logic::find_spiral_cell({unit->area.x0, unit->area.y0}, unit->dir, request).found;
}

camp::result_id io_t::drop_item(std::int32_t index, bool& sound_played)
{
    if (!can_drop_item(index))
        return camp::refused;
    const auto unit = player();
    data::item_t& slot = changed_inventory().slots[std::size_t(index)];
    const logic::cell_search_t place =
        logic::find_spiral_cell({unit->area.x0, unit->area.y0}, unit->dir, logic::placement_request(*system_, *slot.row, false));
    if (take_off(slot))
        refresh_hp_gauge();
    const dropped_item_t dropped = battle::drop_item(*system_, place.cell, drop_put_down, slot, {});

    presentation_t& ui = *system_->interface;
    const std::int32_t actor = dropped.item->unit_id;
    dropped.node->push(ui.raise_actor(actor, drop_height))
        ->push(ui.wait(0.0))
        ->push(ui.subside(actor, drop_sink_seconds));
    ui.container()
        ->push(ui.log_ex(act::log_sequence, item_line(put_down_text, {&slot}), {}))
        ->push(ui.callback([] { core::shell_port().play_sound(put_down_sound); }));

    sound_played = false;
    changed_inventory().erase_one(std::size_t(index), true);
    return camp::done_without_turn;
}

} // namespace orvane::battle
