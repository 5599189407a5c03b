#include "camp/menus/items/item_sort_facts.h"

#include "battle/logic/attack/attack_params.h"
#include "data/items/item_prices.h"
#include "data/tables/lookups.h"
#include "data/tables/tables.h"

#include <algorithm>
#include <cmath>
#include <compare>

namespace orvane::camp {

namespace {

// Strengths beyond this are taken as this, so a damaged context cannot overflow the key.
constexpr double strength_limit = 1e18;

int three_way(auto a, auto b)
{
    return a < b ? -1 : (b < a ? 1 : 0);
}

// A rating that is no number (an unset real of the row, a damaged context) rates as the least.
double at_least_one(double value)
{
    return std::isfinite(value) ? std::max(1.0, value) : 1.0;
}

// The statistic an attack's flags add to its offset.
double attack_statistic(const battle::logic::attack_params_t& params, const data::stat_block_t& context)
{
    using namespace battle::logic::attack_flag;
    if (params.has(fixed_damage))
        return 0.0;
    if (params.has(stat_19))
        return context[0];
    if (params.has(stat_23))
        return context[0] / 2.0;
    return params.has(stat_4) ? context[3] : context[1];
}

// What an attack row does for the member: its offset plus the chosen statistic, scaled by its
// factor.
double attack_rating(const info::skillinf_t& row, const data::stat_block_t& context)
{
    const battle::logic::attack_params_t params(row);
    return at_least_one(at_least_one(params.offset() + attack_statistic(params, context)) * params.scale());
}

// What a repair row gives the member: (a x the chosen statistic + b) x c.
double repair_rating(const info::skillinf_t& row, const data::stat_block_t& context)
{
    const std::int32_t selector = row.values[1];
    const double chosen = selector >= 1 && selector <= 4 ? context[std::size_t(selector - 1)] : 0.0;
    return at_least_one((double(row.reals[0]) * chosen + double(row.reals[1])) * double(row.reals[2]));
}

void fill_skill_facts(item_sort_facts_t& facts, const data::stat_block_t& context)
{
    const info::skillinf_t* row = info::find_skillinf_by_key(facts.slot->id);
    if (!row)
        return;
    if (row->effect_kind == attack_skill_type) {
        facts.skill_group = {attack_skill_type, 0};
        facts.skill_value = attack_rating(*row, context);
    } else if (row->effect_kind == repair_skill_type) {
        facts.skill_group = {repair_skill_type, row->values[0]};
        facts.skill_value = repair_rating(*row, context);
    }
}

// The item's strength for the member: what it adds to the statistic of its kind, rounded.
std::int64_t item_strength(const data::item_t& slot, const data::stat_block_t& context)
{
    const std::int32_t kind = slot.kind();
    if (kind < 6 || kind > 8)
        return 0;
    const data::stat_block_t parts = slot.stat_breakdown(context);
    const double strength = parts[0] + parts[1] + parts[3];
    return std::int64_t(std::round(std::clamp(strength, -strength_limit, strength_limit)));
}

// The strength rank's class: equipment above the kind-6 items above the rest, so that every
// two slots compare within one rule.
int strength_class(const item_sort_facts_t& facts)
{
    return facts.payload ? 3 : facts.kind == 6 ? 2 : 1;
}

} // namespace

group_orders_t item_group_first_orders()
{
    group_orders_t firsts;
    for (const info::unitinf_t& row : info::unit_table().rows()) {
        if (!row.is_item())
            continue;
        auto [at, added] = firsts.try_emplace(row.item_group(), row.order_number());
        if (!added)
            at->second = std::min(at->second, row.order_number());
    }
    return firsts;
}

bool is_sort_identified(const data::item_t& slot)
{
    if (slot.id == 0)
        return false;
    if (slot.flags & data::item_identification_bits)
        return (slot.flags & data::item_identified) != 0;
    return slot.row && slot.row->identified_by_default();
}

item_sort_facts_t sort_facts(const data::item_t& slot, std::int32_t current_member, const data::stat_block_t& context,
                             const group_orders_t& groups)
{
    item_sort_facts_t facts;
    facts.slot = &slot;
    facts.identified = is_sort_identified(slot);
    facts.payload = slot.is_equipment();
    if (facts.payload && slot.owner_or_count != 0) {
        const std::int64_t owner = slot.owner_or_count;
        facts.owner_key = owner == current_member ? owner : owner + other_member_offset;
    }
    facts.owner_order_key = facts.identified ? facts.owner_key : unidentified_owner_key;
    facts.count = facts.payload ? 0 : slot.owner_or_count;
    if (facts.payload)
        facts.grade = slot.append_count() + ((slot.flags & data::item_second_flag) ? 1 : 0);
    if (slot.row) {
        facts.has_row = true;
        facts.kind = slot.row->kind;
        facts.type_word = std::uint32_t(slot.row->class_or_limit);
        facts.order_number = slot.row->order_number();
        facts.group = slot.row->item_group();
        const auto first = groups.find(facts.group);
        facts.group_first_order = first != groups.end() ? std::min(first->second, facts.order_number)
                                                        : facts.order_number;
        facts.value = data::item_trade_value(slot);
    }
    if (facts.identified)
        facts.strength = item_strength(slot, context);
    // The front-moving modes pick plain slots by their skill row whether or not they are known.
    if (!facts.payload)
        fill_skill_facts(facts, context);
    return facts;
}

int compare_owner_order(const item_sort_facts_t& a, const item_sort_facts_t& b)
{
    return three_way(a.owner_order_key, b.owner_order_key);
}

int compare_strength(const item_sort_facts_t& a, const item_sort_facts_t& b)
{
    if (!a.identified || !b.identified)
        return 0;
    if (int by_class = three_way(strength_class(a), strength_class(b)))
        return by_class;
    if (int by_strength = three_way(a.strength, b.strength); by_strength && (a.payload || a.kind == 6))
        return by_strength;
    // Equipment of equal strength: a kind-7 item ranks above the others.
    if (a.payload)
        return three_way(a.kind == 7, b.kind == 7);
    if (int by_group = three_way(a.skill_group, b.skill_group))
        return by_group;
    return three_way(a.skill_value, b.skill_value);
}

int compare_standard_tail(const item_sort_facts_t& a, const item_sort_facts_t& b)
{
    if (int by_kind = three_way(a.kind, b.kind))
        return by_kind;
    if (a.kind == 7)
        if (int by_type = three_way(a.type_word, b.type_word))
            return by_type;
    if (!a.identified || !b.identified)
        return three_way(!a.identified, !b.identified);
    if (a.payload && b.payload) {
        if (int by_owner = compare_owner_order(a, b))
            return by_owner;
        if (int by_grade = three_way(b.grade, a.grade))
            return by_grade;
    }
    // The weaker first.
    if (int by_strength = compare_strength(a, b))
        return by_strength;
    if (!a.payload && !b.payload)
        return three_way(b.count, a.count);
    return 0;
}

int compare_standard_order(const item_sort_facts_t& a, const item_sort_facts_t& b)
{
    if (int by_owner = three_way(a.owner_key, b.owner_key))
        return by_owner;
    if (int by_group = three_way(a.group_first_order, b.group_first_order))
        return by_group;
    if (int by_group = three_way(a.group, b.group))
        return by_group;
    if (a.identified != b.identified)
        return a.identified ? -1 : 1;
    if (a.identified)
        if (int by_order = three_way(a.order_number, b.order_number))
            return by_order;
    return compare_standard_tail(a, b);
}

} // namespace orvane::camp
