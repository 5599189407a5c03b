#include "camp/menus/items/item_order.h"

#include "camp/menus/items/colour_tags.h"
#include "camp/menus/items/item_sort_facts.h"
#include "camp/menus/items/item_sort_orders.h"
#include "data/items/item_names.h"
#include "foundation/runtime/random.h"

#include <algorithm>
#include <span>
#include <utility>
#include <vector>

namespace orvane::camp {

namespace {

// The sorts move pointers to the facts, which are too large to move cheaply.
using facts_order_t = std::vector<const item_sort_facts_t*>;

// A fresh generator from the seed source drives a uniform Fisher-Yates shuffle.
void shuffle(std::vector<data::item_t>& slots)
{
    Xorshift::xorshift_t<64> generator;
    generator.reseed();
    shuffle_forward(generator, std::span(slots));
}

bool is_category(std::int32_t id, std::uint32_t category)
{
    return std::uint32_t(id) >> 24 == category;
}

// The slots the front-moving modes (133-148) move to the front.
bool moves_to_front(std::int32_t mode, const item_sort_facts_t& f)
{
    const std::int32_t id = f.slot->id;
    const std::int32_t sub_category = std::int32_t((std::uint32_t(id) >> 20) & 0xF);
    switch (mode) {
    case 133: return f.payload;
    case 134: return f.kind == 7;
    case 135: case 136: case 137: case 138: case 139: return f.kind == 7 && (f.type_word >> (mode - 135) & 1);
    case 140: return f.kind == 8;
    case 141: return f.kind == 9;
    case 142: return f.kind == 6;
    case 143: return !f.payload && f.skill_group.type == attack_skill_type;
    case 144: return !f.payload && f.skill_group == skill_group_t{repair_skill_type, hit_point_repair};
    case 145: case 146: case 147: return is_category(id, 0x06) && sub_category == mode - 145;
    case 148: return is_category(id, 0x08);
    default: return false;
    }
}

void move_to_front(facts_order_t& order, std::int32_t mode)
{
    const auto front_end = std::stable_partition(order.begin(), order.end(),
                                                 [mode](const item_sort_facts_t* f) { return moves_to_front(mode, *f); });
    if (mode <= 141)
        std::stable_sort(order.begin(), front_end, [](const item_sort_facts_t* a, const item_sort_facts_t* b) {
            return compare_owner_order(*a, *b) < 0;
        });
}

} // namespace

void sort_items(data::item_list_t& list, std::int32_t mode, std::int32_t current_member,
                const data::stat_block_t& context)
{
    list.merge_stacks();
    if (mode < first_sort_mode || mode > last_sort_mode)
        return;
    if (mode == shuffle_mode) {
        shuffle(list.slots);
        return;
    }
    const group_orders_t groups = mode == standard_mode ? item_group_first_orders() : group_orders_t{};
    std::vector<item_sort_facts_t> facts;
    facts.reserve(list.slots.size());
    for (const data::item_t& slot : list.slots) {
        facts.push_back(sort_facts(slot, current_member, context, groups));
        if (mode == 127 || mode == 128)
            facts.back().name = strip_colour_tags(data::short_name_sort_key(slot));
    }
    facts_order_t order;
    order.reserve(facts.size());
    for (const item_sort_facts_t& f : facts)
        order.push_back(&f);
    if (before_t before = sort_order(mode))
        std::stable_sort(order.begin(), order.end(),
                         [&before](const item_sort_facts_t* a, const item_sort_facts_t* b) { return before(*a, *b); });
    else
        move_to_front(order, mode);
    std::stable_partition(order.begin(), order.end(), [](const item_sort_facts_t* f) { return f->has_row; });
    std::vector<data::item_t> sorted;
    sorted.reserve(order.size());
    for (const item_sort_facts_t* f : order)
        sorted.push_back(*f->slot);
    list.slots = std::move(sorted);
}

} // namespace orvane::camp
