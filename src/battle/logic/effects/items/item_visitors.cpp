#include "battle/logic/effects/items/item_visitors.h"

#include "data/items/item_slot.h"
#include "data/tables/row_layouts.h"

namespace orvane::battle::logic {

namespace {

constexpr std::int32_t stacked_class = 0x21000062;
constexpr std::int32_t always_stealable_class = 0x21000060;
constexpr std::uint8_t picky_thief = 0x02; // unit row byte 72

} // namespace

item_id_filter_t id_in_set(std::set<std::int32_t> ids)
{
    return [ids = std::move(ids)](std::int32_t id) { return ids.contains(id); };
}

item_test_t same_item(const data::item_t& item)
{
    return [&item](const data::item_t& candidate) { return &candidate == &item; };
}

item_test_t collect_item_stacks(item_stacks_t& stacks)
{
    return [&stacks](const data::item_t& item) {
        const std::int32_t quantity = item.owner_or_count;
        if (!item.row || item.row->graphic_id != stacked_class || item.is_equipment() || quantity <= 0)
            return false;
        item_stack_t& stack = stacks[item.id];
        stack.total += quantity;
        stack.items.emplace_back(double(quantity), &item);
        return false;
    };
}

bool is_stealable(const data::item_t& item, const info::unitinf_t& thief_row)
{
    return item.row && (!(thief_row.flags72 & picky_thief) || item.row->graphic_id == always_stealable_class);
}

item_test_t stealable_by(const info::unitinf_t& thief_row)
{
    return [&thief_row](const data::item_t& item) { return is_stealable(item, thief_row); };
}

} // namespace orvane::battle::logic
