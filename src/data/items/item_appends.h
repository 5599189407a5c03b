#pragma once
// Appends, curses and identification of items as they are made and first seen.
#include "core/chance.h"
#include "data/items/item_slot.h"
#include "foundation/runtime/random.h"

#include <cstdint>

namespace orvane::data {

// Gives the slot an append: 41 curses uncursed equipment whose row lacks byte 68 bit 2; for
// kinds 7 and 8, 19 sets the second flag and other ids take an append slot. True when the slot
// changed.
bool make_item_appends(item_t& slot, std::int32_t append);

// The first-sight chance that an item kind is known (btConfig real 17, default 0.0) and the
// streak of its decisions.
inline constexpr std::int32_t first_sight_chance_config = 17;
chance_state_t& first_sight_streak();

// Settles the identification bits from the dungeon record's item marks: an identified slot or a
// row known by default stays; a marked kind follows its mark; a kind seen for the first time is
// decided by the streak-limited chance, and with `record_mark` the outcome becomes the kind's
// mark. Direction > 0 curses equipment of a cursed kind, < 0 lifts the curse, 0 leaves it.
template <class Generator>
void refresh_item_flags(item_t& slot, Generator& generator, int direction, bool record_mark);

// The item-making rule: stackable items take their row's initial stack; no random appends
// are given (open rule). Then the flags are settled (direction 0, mark recorded).
template <class Generator>
void dress_item(item_t& slot, Generator& generator, const info::floorinf_t* floor, std::int32_t difficulty);

// The process-wide generator of item rolls outside a dungeon; a fixed stream from the first use.
Xorshift::xorshift_t<64>& item_generator();

namespace detail {
// A slot whose identification is not settled by its own bits or its row.
bool needs_identification(const item_t& slot);
// The kind's mark: 1 known, 0 seen unknown, -1 not seen yet.
int marked_identification(std::int32_t id);
void record_first_sight(std::int32_t id, bool known);
void settle_curse(item_t& slot, int direction);
void dress_stack(item_t& slot);
double first_sight_chance();
} // namespace detail

template <class Generator>
void refresh_item_flags(item_t& slot, Generator& generator, int direction, bool record_mark)
{
    if (detail::needs_identification(slot)) {
        int known = detail::marked_identification(slot.id);
        if (known < 0) {
            known = chance_t::decide(first_sight_streak(), detail::first_sight_chance(), generator) ? 1 : 0;
            if (record_mark)
                detail::record_first_sight(slot.id, known != 0);
        }
        slot.set_identified(known != 0);
    }
    detail::settle_curse(slot, direction);
}

template <class Generator>
void dress_item(item_t& slot, Generator& generator, const info::floorinf_t*, std::int32_t)
{
    detail::dress_stack(slot);
    refresh_item_flags(slot, generator, 0, true);
}

} // namespace orvane::data
