#include "data/items/item_moves.h"

#include "data/record/record_caches.h"
#include "data/tables/lookups.h"

#include <algorithm>

namespace orvane::data {

namespace {

// One unit of the slot as it arrives somewhere else: taken off, a stack of one.
item_t unit_of(const item_t& slot)
{
    item_t unit = slot;
    unit.owner_or_count = slot.is_equipment() ? 0 : 1;
    return unit;
}

int check_unit_move(const item_list_t& destination, const item_list_t& source, std::size_t index)
{
    const item_t* slot = source.at(index);
    if (!slot)
        return item_not_in_list;
    if (slot->is_worn_cursed())
        return item_worn;
    const item_t unit = unit_of(*slot);
    if (stack_taking_unit(destination, unit) >= 0)
        return item_ok;
    return destination.check_addable(unit) == item_ok ? item_ok : item_no_room;
}

struct list_move_t {
    move_result_t result;
    bool took_off = false; // a worn item left its wearer
};

list_move_t move_units(item_list_t& destination, item_list_t& source, std::size_t index, bool whole)
{
    list_move_t move;
    while (check_unit_move(destination, source, index) == item_ok) {
        item_t& slot = source.slots[index];
        const item_t unit = unit_of(slot);
        move.took_off |= slot.is_worn();
        const std::ptrdiff_t stack = stack_taking_unit(destination, unit);
        if (stack >= 0) {
            ++destination.slots[std::size_t(stack)].owner_or_count;
            move.result.landed_at = stack;
        } else {
            move.result.landed_at = std::ptrdiff_t(destination.insert(unit));
        }
        ++move.result.moved;
        const bool used_up = slot.is_equipment() || --slot.owner_or_count <= 0;
        if (used_up) {
            source.slots.erase(source.slots.begin() + std::ptrdiff_t(index));
            break;
        }
        if (!whole)
            break;
    }
    return move;
}

struct all_moved_t {
    bool emptied = false;
    std::int32_t moved = 0;
    bool took_off = false;
};

// Moves the chosen slots whole; `emptied` tells whether every chosen slot went.
template <typename Chosen>
all_moved_t move_chosen(item_list_t& destination, item_list_t& source, Chosen chosen)
{
    all_moved_t all{true};
    std::size_t index = 0;
    while (index < source.size()) {
        if (!chosen(source.slots[index])) {
            ++index;
            continue;
        }
        const std::size_t before = source.size();
        list_move_t move = move_units(destination, source, index, true);
        all.moved += move.result.moved;
        all.took_off |= move.took_off;
        if (source.size() == before) {
            all.emptied = false;
            ++index;
        }
    }
    return all;
}

bool any_slot(const item_t&)
{
    return true;
}

auto stored_by(int mode)
{
    return [mode](const item_t& slot) { return mode == 0 || !slot.is_worn(); };
}

} // namespace

std::ptrdiff_t stack_taking_unit(const item_list_t& list, const item_t& slot)
{
    if (slot.is_equipment() || !slot.row || slot.owner_or_count != 1)
        return -1;
    const std::int32_t limit = info::stack_limit(*slot.row);
    for (std::size_t i = 0; i < list.size(); ++i) {
        const item_t& held = list.slots[i];
        if (item_t::same_as(held, slot) && held.owner_or_count < limit)
            return std::ptrdiff_t(i);
    }
    return -1;
}

int check_move(item_list_id destination, item_list_id source, std::size_t index)
{
    if (destination == source)
        return item_same_list;
    return check_unit_move(item_list_t::unpack(destination), item_list_t::unpack(source), index);
}

move_result_t move_to_list(item_list_id destination, item_list_id source, std::size_t index, bool whole)
{
    if (destination == source)
        return {};
    list_move_t move =
        move_units(item_list_t::change(destination), item_list_t::change(source), index, whole);
    if (move.took_off)
        invalidate_player_caches();
    return move.result;
}

bool move_all_items(item_list_id destination, item_list_id source, std::int32_t* moved)
{
    if (destination == source)
        return item_list_t::unpack(source).slots.empty();
    all_moved_t all = move_chosen(item_list_t::change(destination), item_list_t::change(source), any_slot);
    if (all.took_off)
        invalidate_player_caches();
    if (moved)
        *moved = all.moved;
    return item_list_t::unpack(source).slots.empty();
}

bool would_move_all_items(item_list_id destination, item_list_id source, std::int32_t* moved)
{
    item_list_t destination_copy = item_list_t::unpack(destination);
    item_list_t source_copy = item_list_t::unpack(source);
    if (destination == source)
        return source_copy.slots.empty();
    all_moved_t all = move_chosen(destination_copy, source_copy, any_slot);
    if (moved)
        *moved = all.moved;
    return source_copy.slots.empty();
}

int can_store_all(int mode)
{
    item_list_t storage = item_list_t::unpack(item_list_id::storage);
    item_list_t inventory = item_list_t::unpack(item_list_id::inventory);
    if (std::none_of(inventory.slots.begin(), inventory.slots.end(), stored_by(mode)))
        return item_not_single;
    return move_chosen(storage, inventory, stored_by(mode)).emptied ? item_ok : item_no_room;
}

bool store_all(int mode)
{
    all_moved_t all = move_chosen(item_list_t::change(item_list_id::storage),
                                  item_list_t::change(item_list_id::inventory), stored_by(mode));
    if (all.took_off)
        invalidate_player_caches();
    return all.emptied;
}

bool erase_items_by_id(std::int32_t id, std::int32_t n)
{
    if (id == 0 || n <= 0)
        return false;
    item_list_t& inventory = item_list_t::change(item_list_id::inventory);
    std::int32_t left = n;
    bool took_off = false;
    for (std::size_t i = inventory.size(); i-- > 0 && left > 0;) {
        item_t& slot = inventory.slots[i];
        if (slot.id != id)
            continue;
        const std::int32_t taken = slot.is_equipment() ? 1 : std::min(slot.owner_or_count, left);
        took_off |= slot.is_worn();
        left -= std::max(taken, 0);
        if (slot.is_equipment() || (slot.owner_or_count -= taken) <= 0)
            inventory.slots.erase(inventory.slots.begin() + std::ptrdiff_t(i));
    }
    if (took_off)
        invalidate_player_caches();
    return left < n;
}

} // namespace orvane::data
