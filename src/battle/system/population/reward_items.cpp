#include "battle/system/population/reward_items.h"

#include "battle/logic/commands/rules_port.h"
#include "battle/stratum/stratum.h"
#include "battle/system/population/defeat_drops.h"
#include "battle/system/floors/floor_lookups.h"
#include "battle/system/population/initial_items.h"
#include "battle/system/population/population_draws.h"
#include "battle/system/population/reward_candidates.h"
#include "battle/system/world/system.h"
#include "battle/unit/lower.h"
#include "data/record/game_variables.h"
#include "data/record/run_records.h"
#include "data/tables/lookups.h"
#include "foundation/runtime/random.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <type_traits>

namespace orvane::battle {

namespace {

constexpr std::size_t tier_variable = 13;
constexpr std::int32_t character_ids[] = {10, 20, 30};
constexpr std::size_t fill_pass_limit = 100;
// A layout entry that names no slot.
constexpr std::size_t no_slot = 8;

constexpr std::int32_t rare_first_id = 0x6300001;
constexpr std::uint32_t rare_ids = 8;

// By tier 1-3: each slot's target, and the slots the nine laid-out items come from in turn.
constexpr std::int32_t slot_targets[3][reward_slot_count] = {
    {3, 0, 0, 2, 1, 1, 1, 1},
    {3, 3, 0, 2, 1, 0, 0, 0},
    {2, 2, 2, 2, 1, 0, 0, 0},
};
constexpr std::size_t layout_order[3][9] = {
    {4, 5, 6, 0, 0, 0, 7, 3, 3},
    {4, 1, 1, 0, 0, 0, 1, 3, 3},
    {4, 1, 1, 0, 0, 2, 2, 3, 3},
};

using reward_slots_t = std::array<reward_slot_t, reward_slot_count>;

// The generators the reward draws from, put back when it is done.
class item_generators_kept_t {
public:
    explicit item_generators_kept_t(system_t& system)
        : system_(system), item_(system.rng_item)
    {
        std::ranges::copy(system.rng_acqs, acqs_.begin());
    }
    ~item_generators_kept_t()
    {
        system_.rng_item = item_;
        std::ranges::copy(acqs_, system_.rng_acqs);
    }
    item_generators_kept_t(const item_generators_kept_t&) = delete;
    item_generators_kept_t& operator=(const item_generators_kept_t&) = delete;

private:
    system_t& system_;
    battle_generator_t item_;
    std::array<battle_generator_t, std::extent_v<decltype(system_t::rng_acqs)>> acqs_;
};

// The centre of the floor's first room; the origin cell without a room.
stratum::cell_pos first_room_centre(const system_t& system)
{
    const stratum::stratum_t* floor = system.stratum_holder ? system.stratum_holder->floor() : nullptr;
    const stratum::cell_box box = floor && !floor->room_boxes.empty() ? floor->room_boxes.front() : stratum::cell_box{};
    return {box.x0 + (box.x1 - box.x0 - 1) / 2, box.y0 + (box.y1 - box.y0 - 1) / 2};
}

const info::floorinf_t* current_floor_row(const system_t& system)
{
    return system.floor_info ? system.floor_info->floor_row : nullptr;
}

std::int32_t game_tier()
{
    return std::clamp(data::get_variable(tier_variable), 1, 3);
}

void fill_slots(system_t& system, bool exclude_marked, std::int32_t tier, reward_slots_t& slots)
{
    std::array<const info::unitinf_t*, std::size(character_ids)> characters{};
    for (std::size_t i = 0; i < characters.size(); ++i)
        characters[i] = info::find_unitinf(character_ids[i]);
    for (std::size_t i = 0; i < reward_slot_count; ++i)
        slots[i].target = slot_targets[tier - 1][i];
    for (std::size_t pass = 0; pass < fill_pass_limit; ++pass) {
        reward_candidates(system, exclude_marked, characters, slots);
        bool below = false;
        for (reward_slot_t& slot : slots) {
            slot.below_target = std::int32_t(slot.items.size()) < slot.target;
            below = below || slot.below_target;
        }
        if (!below)
            return;
    }
}

void show_new_item(system_t& system, const dropped_item_t& dropped)
{
    show_dropped_item(system, system.interface->join_tails(), *dropped.item, 0.0);
}

// The slot's items in order until one finds a free cell of the spiral around the position.
void lay_out_one(system_t& system, reward_slot_t& slot, stratum::cell_pos position, std::int32_t direction)
{
    while (!slot.items.empty()) {
        const data::item_t item = *slot.items.begin();
        slot.items.erase(slot.items.begin());
        const logic::cell_search_t found = logic::rules_port().find_spiral_cell(
            position, direction, logic::placement_request(system, *item.row, false), std::nullopt);
        if (!found.found)
            continue;
        // Recorded before the item is dressed: dressing marks its kind as seen.
        data::add_reward_item(item.id);
        const dropped_item_t dropped = make_floor_item(system, item, found.cell, current_floor_row(system));
        if (dropped.item)
            show_new_item(system, dropped);
        return;
    }
}

void add_rare_item(system_t& system, stratum::cell_pos position, std::int32_t direction)
{
    const std::int32_t id = rare_first_id + std::int32_t(uniform_below(system.rng_item, rare_ids));
    const info::unitinf_t* row = info::find_unitinf(id);
    if (!row)
        return;
    const logic::cell_search_t found = logic::rules_port().find_adjacent_cell(
        position, direction, logic::placement_request(system, *row, false), 0, std::nullopt);
    if (!found.found)
        return;
    const dropped_item_t dropped = drop_item(system, found.cell, drop_by_command, data::item_t(row, 2), nullptr);
    if (dropped.item)
        show_new_item(system, dropped);
}

// Whole chances give an item each; what is left of the chance one more by a draw.
void add_rare_items(system_t& system, stratum::cell_pos position, std::int32_t direction)
{
    if (!current_floor_row(system) || !system.difficulty)
        return;
    double p = system.difficulty->reward_rare_chances[maze_family_index(floor_serial(system))];
    if (!(p > 0.0))
        return;
    if (p > 0.9999) {
        const double n = std::floor(p + 0.00015);
        for (double i = 0; i < n; ++i)
            add_rare_item(system, position, direction);
        p = p > n ? p - n : 0.0;
    }
    if (p > 0.0 && random_chance(system.rng_item, p))
        add_rare_item(system, position, direction);
}

std::int32_t defeated_unit_yield(system_t& system, std::int32_t unit_id)
{
    if (unit_id == 0)
        return 0;
    if (const std::int32_t kotodama = kotodama_drop(system, unit_id, true))
        return (kotodama >> 20) & 0xF;
    if (youkon_drop(system, true, false) != drop_none)
        return -std::max(0, youkon_amount(system, drop_boss));
    return 0;
}

} // namespace

std::int32_t add_reward_items(system_t& system, stratum::cell_pos position, std::int32_t direction, float rate,
                              std::int32_t unit_id, bool exclude_marked)
{
    const item_generators_kept_t kept(system);
    if (position.x == stratum::unset_coord || position.y == stratum::unset_coord)
        position = first_room_centre(system);
    if (direction < 0 || direction > 7)
        direction = 4;
    const std::int32_t tier = game_tier();
    reward_slots_t slots;
    fill_slots(system, exclude_marked, tier, slots);
    for (const std::size_t index : layout_order[tier - 1])
        if (index != no_slot)
            lay_out_one(system, slots[index], position, direction);
    if (rate >= rare_reward_rate)
        add_rare_items(system, position, direction);
    return defeated_unit_yield(system, unit_id);
}

presentation_command_ptr show_dropped_item(system_t& system, command_chain_ptr chain, const unit::litem_t& item,
                                           double delay)
{
    presentation_t& shown = *system.interface;
    return chain->push(shown.put_at(item.unit_id, item.x, item.z, presentation_t::appear_at_cell))
        ->push(shown.select_actor_commands(item.unit_id))
        ->push(shown.wait(delay))
        ->push(shown.footer(item.unit_id, item.floor_label()));
}

} // namespace orvane::battle
