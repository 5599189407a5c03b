#include "data/items/item_selection.h"

#include "data/items/item_appends.h"
#include "data/items/item_moves.h"
#include "data/record/record_caches.h"
#include "data/tables/lookups.h"

#include <memory>

namespace orvane::data {

namespace {

constexpr std::int32_t free_group = -1;

struct selection_t {
    std::int32_t group = 0; // an item_list_id while a position is selected
    std::ptrdiff_t index = -1;
    std::unique_ptr<item_t> free_item;
};

selection_t& selection()
{
    static selection_t current;
    return current;
}

bool has_position()
{
    return selection().group >= 1 && selection().group <= 3;
}

item_list_id selected_list()
{
    return item_list_id(selection().group);
}

void select(item_list_id list, std::ptrdiff_t index)
{
    selection() = {std::int32_t(list), index, nullptr};
}

// Flag bits 8 and 10-16 and the appends they stand for.
struct append_bit_t {
    std::uint32_t bit;
    std::int32_t append;
};
constexpr append_bit_t append_bits[] = {{1u << 8, 1},  {1u << 10, 3}, {1u << 11, 4}, {1u << 12, 5},
                                        {1u << 13, 6}, {1u << 14, 7}, {1u << 15, 8}, {1u << 16, 9}};
constexpr std::uint32_t kept_flags = 0x0001FD5F;

} // namespace

const item_t* selected_slot()
{
    if (selection().free_item)
        return selection().free_item.get();
    if (!has_position() || selection().index < 0)
        return nullptr;
    return item_list_t::unpack(selected_list()).at(std::size_t(selection().index));
}

item_t* change_selected_slot()
{
    if (selection().free_item)
        return selection().free_item.get();
    if (!has_position() || selection().index < 0 ||
        std::size_t(selection().index) >= item_list_t::unpack(selected_list()).size())
        return nullptr;
    return item_list_t::change(selected_list()).at(std::size_t(selection().index));
}

void unselect()
{
    selection() = {};
}

std::int32_t selection_group()
{
    if (selection().free_item)
        return free_group;
    return has_position() ? selection().group : 0;
}

std::ptrdiff_t selected_index()
{
    return has_position() ? selection().index : -1;
}

void select_free_item(const item_t& item)
{
    selection() = {0, -1, std::make_unique<item_t>(item)};
}

bool select_position(item_list_id list, std::int32_t n)
{
    const auto size = std::int64_t(item_list_t::unpack(list).size());
    const std::int64_t index = n > 0 ? std::int64_t(n) - 1 : size + n;
    if (n == 0 || index < 0 || index >= size) {
        unselect();
        return false;
    }
    select(list, std::ptrdiff_t(index));
    return true;
}

bool find_selected(item_list_id list)
{
    const item_t* wanted = selected_slot();
    if (wanted) {
        const item_list_t& slots = item_list_t::unpack(list);
        for (std::size_t i = 0; i < slots.size(); ++i) {
            if (item_t::same_as(slots.slots[i], *wanted)) {
                select(list, std::ptrdiff_t(i));
                return true;
            }
        }
    }
    unselect();
    return false;
}

int can_add_selected(item_list_id list)
{
    if (const item_t* free = selection().free_item.get())
        return free->is_worn() ? 1 : item_list_t::unpack(list).check_addable(*free);
    if (!has_position())
        return 2;
    return check_move(list, selected_list(), std::size_t(selection().index));
}

bool add_selected(item_list_id list)
{
    if (const item_t* free = selection().free_item.get()) {
        const std::size_t at = item_list_t::change(list).insert(*free);
        select(list, std::ptrdiff_t(at));
        return true;
    }
    if (!has_position() || selected_list() == list)
        return false;
    const move_result_t moved = move_to_list(list, selected_list(), std::size_t(selection().index), true);
    if (moved.moved == 0)
        return false;
    select(list, moved.landed_at);
    return true;
}

bool set_selected_flags(std::uint32_t flags)
{
    item_t* slot = change_selected_slot();
    if (!slot)
        return false;
    if (!slot->is_equipment()) {
        flags &= ~std::uint32_t(item_cursed);
    } else {
        slot->clear_appends();
        for (const append_bit_t& bit : append_bits) {
            if (flags & bit.bit)
                slot->add_append(bit.append);
        }
    }
    slot->flags = (flags & ~kept_flags) | (slot->flags & kept_flags);
    if ((slot->flags & item_equipment) && selection_group() == std::int32_t(item_list_id::inventory))
        invalidate_player_caches();
    return true;
}

bool reroll_selected_equipment(std::int32_t floor_id, std::int32_t difficulty)
{
    return reroll_selected_equipment(floor_id, difficulty, item_generator());
}

bool reroll_selected_equipment(std::int32_t floor_id, std::int32_t difficulty, Xorshift::xorshift_t<64>& generator)
{
    item_t* slot = change_selected_slot();
    const info::floorinf_t* floor = info::find_floor(floor_id);
    if (!slot || !slot->is_equipment() || (slot->kind() != 7 && slot->kind() != 8) || !floor)
        return false;
    slot->flags &= ~std::uint32_t(item_second_flag);
    slot->clear_appends();
    slot->level = 0;
    dress_item(*slot, generator, floor, difficulty);
    return true;
}

} // namespace orvane::data
