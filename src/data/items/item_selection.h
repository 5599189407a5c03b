#pragma once
// The one item the camp and event scripts work on: a position in one of the item lists, or a
// free item of its own. Process-wide and never saved.
#include "data/items/item_list.h"
#include "foundation/runtime/random.h"

#include <cstdint>

namespace orvane::data {

// The free item when there is one, else the slot at the selected position (null when there is
// none); change_selected_slot marks the list's stored form stale.
const item_t* selected_slot();
item_t* change_selected_slot();
// Clears the position and deletes the free item.
void unselect();
// -1 free item, 1 inventory, 2 storage, 3 delivery, 0 none.
std::int32_t selection_group();
// The selected position, -1 without one.
std::ptrdiff_t selected_index();
// Replaces the selection with a free item of its own.
void select_free_item(const item_t& item);

// n > 0 selects index n - 1, n < 0 index size + n; 0 or outside clears the selection (false).
bool select_position(item_list_id list, std::int32_t n);
// Selects the list's first slot that is the same item as the selected one; none clears the
// selection (false).
bool find_selected(item_list_id list);
// 2 nothing selected, 1 a worn free item, else the list's rule: check_move for a position,
// check_addable for a free item.
int can_add_selected(item_list_id list);
// Moves the selected position (whole) into the list, or inserts a copy of the free item;
// selects where it went. False with nothing selected or when nothing moved.
bool add_selected(item_list_id list);
// The selected slot keeps its bits 0-4, 6, 8 and 10-16 and takes the others from `flags`;
// equipment takes its appends from bits 8 and 10-16. False with nothing selected.
bool set_selected_flags(std::uint32_t flags);
// Selected equipment of kind 7 or 8 loses its second flag, appends and level and is dressed
// again for the floor, drawing from the generator (the process-wide item generator by default).
// False when nothing fits.
bool reroll_selected_equipment(std::int32_t floor_id, std::int32_t difficulty);
bool reroll_selected_equipment(std::int32_t floor_id, std::int32_t difficulty, Xorshift::xorshift_t<64>& generator);

} // namespace orvane::data
