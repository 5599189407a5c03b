#include "battle/logic/effects/items/steal_action.h"

#include "battle/act/action/action.h"
#include "battle/logic/actions/weighted_picks.h"
#include "battle/logic/commands/controllers.h"
#include "battle/logic/commands/inventory_slots.h"
#include "battle/logic/commands/rule_vocabulary.h"
#include "battle/logic/commands/victim_sides.h"
#include "battle/logic/conditions/condition_tick.h"
#include "battle/logic/effects/support/drop_candidates.h"
#include "battle/logic/effects/support/hit_tests.h"
#include "battle/logic/effects/items/item_visitors.h"
#include "battle/logic/orders/effect_lines.h"
#include "battle/logic/orders/suborder_appenders.h"
#include "battle/system/population/population_draws.h"
#include "battle/system/world/system.h"
#include "battle/turn/moves/on_object_state.h"
#include "battle/unit/enemy_unit.h"
#include "battle/unit/player_unit.h"
#include "data/items/item_appends.h"
#include "data/items/item_list.h"
#include "data/record/record_caches.h"
#include "data/record/record_sections.h"
#include "data/record/run_records.h"
#include "data/tables/config_documents.h"
#include "data/tables/lookups.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <vector>

namespace orvane::battle::logic {

namespace {

enum text_id : std::int32_t {
    party_robbed_text = 111,
    loot_taken_text = 195,
    robbing_refused_text = 225,
};

constexpr std::int32_t item_guard_kind = 12;
constexpr std::uint8_t picky_thief = 0x02; // unit row byte 72
constexpr double worn_item_weight = 20.0;
constexpr std::uint8_t known_kind_mark = 2;

// What a thief takes from the party, by the item's class.
constexpr std::array<std::pair<std::int32_t, double>, 12> party_loot_weights{{
    {0x21000020, 3.0}, {0x21000021, 3.0}, {0x21000022, 3.0}, {0x21000023, 3.0}, {0x21000024, 3.0},
    {0x21000030, 6.0}, {0x21000040, 10.0}, {0x21000050, 3.0}, {0x21000060, 20.0}, {0x21000061, 10.0},
    {0x21000062, 1.0}, {0x21000063, 10.0},
}};

// The classes of an item made for a foe that carries nothing (repeats count twice).
constexpr std::array<std::int32_t, 13> generated_loot_classes{
    0x21000020, 0x21000021, 0x21000022, 0x21000023, 0x21000024, 0x21000030, 0x21000030,
    0x21000040, 0x21000060, 0x21000061, 0x21000061, 0x21000062, 0x21000062,
};

Xorshift::xorshift_t<32>& steal_stream()
{
    return data::change_dungeon_record().stream(data::stream_t::steal);
}

double party_loot_weight(const data::item_t& item)
{
    if (item.is_worn())
        return worn_item_weight;
    if (!item.row)
        return 0.0;
    for (const auto& [item_class, weight] : party_loot_weights)
        if (item.row->graphic_id == item_class)
            return weight;
    return 0.0;
}

bool is_picky(const info::unitinf_t& row)
{
    return row.flags72 & picky_thief;
}

// The entry with its stack taken apart: one piece, equipment without its wearer.
data::item_t one_piece(const data::item_t& item)
{
    data::item_t piece = item;
    piece.owner_or_count = item.is_equipment() ? 0 : 1;
    return piece;
}

// The first choice whose weight exceeds what is left of the draw; the last one when rounding
// leaves none.
std::size_t pick_strictly(Xorshift::xorshift_t<32>& stream, std::span<const weighted_entry_t<std::size_t>> entries)
{
    double total = 0.0;
    for (const weighted_entry_t<std::size_t>& entry : entries)
        total += entry.weight;
    double remaining = canonical_double(stream) * total;
    for (const weighted_entry_t<std::size_t>& entry : entries) {
        if (entry.weight > remaining)
            return entry.value;
        remaining -= entry.weight;
    }
    return entries.back().value;
}

void identify_known_kind(data::item_t& item)
{
    if (needs_appraisal(item) && item.id != 0 && data::dungeon_record().item_mark(item.id).state == known_kind_mark)
        item.set_identified(true);
}

std::int32_t stack_limit(const data::item_t& item)
{
    return item.row ? std::max(1, item.row->class_or_limit) : 1;
}

// The pieces the list's equal stacks can still take, walking it in order.
std::int64_t room_in_equal_stacks(const data::item_list_t& list, const data::item_t& loot)
{
    std::int64_t room = 0;
    for (const data::item_t& slot : list.slots)
        if (data::item_t::same_as(slot, loot))
            room += std::max(0, stack_limit(slot) - slot.count());
    return room;
}

void spread_over_equal_stacks(data::item_list_t& list, const data::item_t& loot)
{
    std::int32_t left = loot.count();
    for (data::item_t& slot : list.slots) {
        if (left <= 0)
            break;
        if (!data::item_t::same_as(slot, loot))
            continue;
        const std::int32_t taken = std::clamp(stack_limit(slot) - slot.count(), 0, left);
        slot.owner_or_count += taken;
        left -= taken;
    }
}

void make_off(unit::unit_t& thief)
{
    ai_t& ai = thief.ai();
    ai.flee_turns = std::max(ai.flee_turns, least_flee_turns);
}

} // namespace

bool steal_possible(const unit::unit_t& user, const unit::unit_t& target)
{
    if (target.is_inert() || unit::is_player(user) || (ally_bits(target) & unit::side_companion))
        return false;
    if (ally_bits(user) == 0) {
        const auto* enemy = dynamic_cast<const unit::enemy_unit_t*>(&user);
        return enemy && (is_boss_like(user) || enemy->state().carried.empty());
    }
    return party_inventory().has_room();
}

bool steal_has_loot(const unit::unit_t& target, const info::unitinf_t& user_row)
{
    if (ally_bits(target) != 0)
        return std::ranges::any_of(party_inventory().slots, [&](const data::item_t& item) {
            return is_stealable(item, user_row) && !item.is_worn_cursed();
        });
    const auto* enemy = dynamic_cast<const unit::enemy_unit_t*>(&target);
    if (!enemy)
        return false;
    if (is_picky(user_row) && !(enemy->ai_controller && enemy->ai_controller->was_robbed))
        return true;
    return enemy->for_each_carried([&](const data::item_t& item) { return is_stealable(item, user_row); });
}

std::int32_t judge_steal(const unit::unit_t& user, const unit::unit_t& candidate, const info::skillinf_t& /*row*/,
                         std::int32_t mode)
{
    if (user.race && steal_possible(user, candidate) && steal_has_loot(candidate, *user.race))
        return 0;
    return is_boss_like(user) && mode == 1 ? 2 : 1;
}

bool steal_t::is_hit(unit_state_t& target)
{
    const unit::unit_t& user = *actor->unit;
    const auto [entry, added] = hit_memo.try_emplace(
        target.unit.get(), user.race && steal_possible(user, *target.unit) && steal_has_loot(*target.unit, *user.race));
    return entry->second != 0;
}

bool steal_t::run(act::subject_t& subject, unit_state_t& target)
{
    if (subject.hit_level < 2 || !is_hit(target))
        return false;
    if (ally_bits(*target.unit) != 0)
        return steal_from_party(target);
    if (auto* victim = dynamic_cast<unit::enemy_unit_t*>(target.unit.get()))
        return steal_from_unit(target, *victim);
    return false;
}

bool steal_t::steal_from_party(unit_state_t& target)
{
    unit::unit_t& victim = *target.unit;
    const info::unitinf_t& thief_row = *actor->unit->race;
    if (victim.has_passive_kind(item_guard_kind)) {
        push_show_log<4>(*order, name_line(robbing_refused_text, victim));
        return false;
    }
    std::vector<weighted_entry_t<std::size_t>> candidates;
    const std::vector<data::item_t>& slots = party_inventory().slots;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (slots[i].is_worn_cursed())
            continue;
        const double weight = is_picky(thief_row) ? (is_stealable(slots[i], thief_row) ? 1.0 : 0.0)
                                                  : party_loot_weight(slots[i]);
        if (weight > 0.0)
            candidates.push_back({weight, i});
    }
    if (candidates.empty()) {
        push_show_log<4>(*order, name_line(robbing_refused_text, victim));
        return false;
    }
    Xorshift::xorshift_t<32>& stream = steal_stream();
    shuffle_forward(stream, std::span(candidates));
    const std::size_t chosen = pick_strictly(stream, candidates);

    data::item_list_t& list = changed_inventory();
    const data::item_list_t before = list;
    const data::item_t loot = one_piece(list.slots[chosen]);
    list.erase_one(chosen, false);
    if (!give_loot(target, loot, party_robbed_text)) {
        // The receiving side refused: the party keeps what it had.
        const bool was_worn = before.slots[chosen].is_worn();
        list = before;
        if (was_worn)
            data::invalidate_player_caches();
        return false;
    }
    if (dynamic_cast<unit::player_unit_t*>(&victim))
        refresh_player_aura(victim);
    return true;
}

bool steal_t::steal_from_unit(unit_state_t& target, unit::enemy_unit_t& victim)
{
    unit::unit_t& thief = *actor->unit;
    const info::unitinf_t& thief_row = *thief.race;
    data::item_t loot = victim.take_carried(stealable_by(thief_row));
    const bool from_victim = loot.id != 0;
    if (!from_victim && !is_picky(thief_row))
        loot = generated_loot();
    if (loot.id == 0) {
        const std::int32_t id = data::pick_config_weighted(system->rng_item, false);
        const info::unitinf_t* row = info::find_unitinf(id);
        if (row && row->is_item())
            loot = data::item_t(row, 0);
    }
    if (loot.id == 0)
        return false;

    const bool foe_thief = ally_bits(thief) == 0;
    auto* foe = foe_thief ? dynamic_cast<unit::enemy_unit_t*>(&thief) : nullptr;
    if (foe_thief ? !foe : !party_accepts(loot)) {
        // Refused: the victim keeps what it carried and does not count as robbed.
        if (from_victim)
            victim.add_carried(loot);
        return false;
    }
    victim.ai().was_robbed = true;
    if (foe) {
        foe->add_carried(loot);
        make_off(thief);
    } else {
        data::item_list_t& list = changed_inventory();
        identify_known_kind(loot);
        if (list.has_room())
            list.insert(loot);
        else
            spread_over_equal_stacks(list, loot);
    }
    target.loot_mark = true;
    push_show_log<4>(*order, item_line(loot_taken_text, loot.name_with_count()));
    return true;
}

bool steal_t::party_accepts(const data::item_t& loot) const
{
    if (loot.is_worn() || loot.id == 0)
        return false;
    if (loot.row && (loot.row->id != loot.id ||
                     (loot.is_equipment() ? !loot.row->is_equipment() : !loot.row->is_kind_6_10_11())))
        return false;
    if (!loot.is_equipment() && loot.count() < 1)
        return false;
    const data::item_list_t& list = party_inventory();
    if (list.has_room())
        return true;
    return !loot.is_equipment() && !needs_appraisal(loot) && room_in_equal_stacks(list, loot) >= loot.count();
}

data::item_t steal_t::generated_loot()
{
    Xorshift::xorshift_t<32>& stream = steal_stream();
    if (!random_chance(stream, config::empty_rob_item_chance.read()))
        return {};
    const std::int32_t item_class = generated_loot_classes[uniform_below(stream, generated_loot_classes.size())];
    drop_candidates_t candidates;
    double total = 0.0;
    collect_drop_candidates(*system, floor_level(*system), item_class, candidates, total);
    if (candidates.empty())
        return {};
    shuffle_forward(stream, std::span(candidates));
    std::vector<weighted_entry_t<std::size_t>> indexed;
    for (std::size_t i = 0; i < candidates.size(); ++i)
        indexed.push_back({candidates[i].weight, i});
    const info::unitinf_t* row = candidates[pick_strictly(stream, indexed)].value;
    data::item_t item(row, 0);
    if (!item.is_equipment())
        item.owner_or_count = row->stack_default;
    data::refresh_item_flags(item, system->rng_item, 0, false);
    return item;
}

bool steal_t::give_loot(unit_state_t& target, data::item_t item, std::int32_t text)
{
    if (item.id == 0)
        return false;
    unit::unit_t& thief = *actor->unit;
    if (ally_bits(thief) == 0) {
        auto* foe = dynamic_cast<unit::enemy_unit_t*>(&thief);
        if (!foe)
            return false;
        foe->add_carried(item);
        target.loot_mark = true;
        push_show_log<4>(*order, item_line(text, item.name_with_count()));
        make_off(thief);
        return true;
    }
    data::item_list_t& list = changed_inventory();
    if (item.is_worn() || list.check_addable(item) != data::item_ok)
        return false;
    identify_known_kind(item);
    list.insert(item);
    target.loot_mark = true;
    push_show_log<4>(*order, item_line(loot_taken_text, item.name_with_count()));
    return true;
}

void steal_t::refresh_player_aura(unit::unit_t& player)
{
    log_t& controller = player.controller();
    notify_on_object_change(player, controller, [&](bool on) {
        make_change_aura_so(*order, player.unit_id, {2, player.aura()}, on ? 1 : 0);
    });
    emit_condition_changes(*order, player, 0);
    const on_object_change_t change =
        update_on_object_state(player, controller, player.has_passive_kind(passive::tally_damage));
    if (change.changed)
        make_change_aura_so(*order, player.unit_id, {2, player.aura()}, change.on ? 1 : 0);
}

} // namespace orvane::battle::logic
