#include "data/items/item_appends.h"

#include "data/record/run_records.h"
#include "data/tables/config_documents.h"
#include "data/tables/lookups.h"

namespace orvane::data {

bool make_item_appends(item_t& slot, std::int32_t append)
{
    if (append <= 0 || !slot.is_equipment())
        return false;
    if (append == curse_append) {
        if ((slot.flags & item_cursed) || (slot.row && slot.row->cursed_kind()))
            return false;
        slot.flags |= item_cursed;
        return true;
    }
    if (slot.kind() != 7 && slot.kind() != 8)
        return false;
    if (append == second_flag_append) {
        if (slot.flags & item_second_flag)
            return false;
        slot.flags |= item_second_flag;
        return true;
    }
    return slot.add_append(append);
}

chance_state_t& first_sight_streak()
{
    static chance_state_t streak;
    return streak;
}

Xorshift::xorshift_t<64>& item_generator()
{
    static Xorshift::xorshift_t<64> generator(Xorshift::xorshift_t<64>::default_seed);
    return generator;
}

namespace detail {

bool needs_identification(const item_t& slot)
{
    if (slot.id == 0 || (slot.flags & item_identified))
        return false;
    return (slot.flags & item_unidentified) || !slot.row || !slot.row->identified_by_default();
}

int marked_identification(std::int32_t id)
{
    const item_mark_t mark = dungeon_record().item_mark(id);
    return mark.state == 2 ? (mark.value != 0 ? 1 : 0) : -1;
}

void record_first_sight(std::int32_t id, bool known)
{
    change_dungeon_record().item_marks[id] = {2, std::uint8_t(known ? 1 : 0)};
}

void settle_curse(item_t& slot, int direction)
{
    if (direction == 0 || !slot.is_equipment())
        return;
    if (direction > 0 && slot.row && slot.row->cursed_kind())
        slot.flags |= item_cursed;
    else if (direction < 0)
        slot.flags &= ~std::uint32_t(item_cursed);
}

void dress_stack(item_t& slot)
{
    if (!slot.is_equipment() && slot.row)
        slot.owner_or_count = info::stack_init(*slot.row);
}

double first_sight_chance()
{
    return config_real(first_sight_chance_config, 0.0);
}

} // namespace detail

} // namespace orvane::data
