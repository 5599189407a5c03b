#include "battle/logic/effects/companions/reinforcement_summons.h"

#include "battle/act/action/action.h"
#include "battle/act/orders/life_orders.h"
#include "battle/logic/attack/condition_giving.h"
#include "battle/logic/commands/controllers.h"
#include "battle/logic/commands/rule_vocabulary.h"
#include "battle/logic/commands/rules_port.h"
#include "battle/logic/commands/victim_sides.h"
#include "battle/logic/orders/effect_lines.h"
#include "battle/stratum/grid_directions.h"
#include "battle/system/population/spawning.h"
#include "battle/system/population/summoning.h"
#include "battle/system/world/system.h"
#include "battle/unit/enemy_unit.h"
#include "battle/unit/npc_units.h"
#include "battle/unit/unit.h"
#include "data/record/run_records.h"
#include "data/tables/config_documents.h"
#include "data/tables/lookups.h"
#include "foundation/runtime/random.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

namespace orvane::battle::logic {

namespace {

constexpr std::size_t special_row_kinds = 16;
constexpr std::int32_t mutant_level_reduction_config = 112;
constexpr std::uint32_t mutant_foe_bits = 0x0C;
constexpr std::uint32_t strong_foe_bit = 0x02;
constexpr std::uint32_t minor_foe_bit = 0x01;
constexpr double two_thirds = 0.6666666666;
constexpr double one_third = 0.3333333333;
constexpr double eighth = 2.0 * std::numbers::pi / 8.0;
// How the new units appear: a surround after an arrival effect, a top-up with its entry motion.
constexpr std::int32_t surround_arrival_style = act::arrival_style::flash_in;
constexpr std::int32_t top_up_arrival_style = act::arrival_style::entry_motion;
constexpr std::uint8_t reinforcement_arrival_flag = 1;

using kinds_t = std::vector<const info::unitinf_t*>;

struct ring_cell_t {
    stratum::cell_pos cell;
    std::int32_t sector; // 0 ahead ... 4 behind
};

bool cell_before(const stratum::cell_pos& a, const stratum::cell_pos& b)
{
    return std::pair{a.x, a.y} < std::pair{b.x, b.y};
}

bool stands_plain(const unit::unit_t& unit)
{
    return unit.get_hp() >= 1.0 && !inert_by_row(unit);
}

// The floor row 0x80000000's first kinds, else kinds of the floor's enemies; by id.
kinds_t reinforcement_kinds(system_t& system, const info::skillinf_t& row)
{
    kinds_t kinds;
    const std::int32_t listed = std::min<std::int32_t>(set_or_zero(row.values[0]), special_row_kinds);
    if (const info::floorinf_t* special = info::find_floor(info::floorinf_t::columns_row_id); special && listed > 0)
        for (std::int32_t i = 0; i < listed; ++i)
            if (const info::unitinf_t* kind = info::find_unitinf(std::int32_t(special->enemy_weights[i])))
                kinds.push_back(kind);
    if (kinds.empty()) {
        const std::int32_t wanted = std::max(set_or_zero(row.param), 0);
        for (std::int32_t draws = 2 * wanted + 10; std::int32_t(kinds.size()) < wanted && draws > 0; --draws)
            if (const race_pick_t pick = pick_race_unit(system); pick.row)
                kinds.push_back(pick.row);
    }
    std::ranges::sort(kinds, {}, [](const info::unitinf_t* kind) { return kind->id; });
    return kinds;
}

// The cells one step round the box, by their turn away from the facing: ahead first, at equal
// turns the counter-clockwise one first.
std::vector<ring_cell_t> ring_round(const unit::unit_t& unit)
{
    const stratum::cell_box& box = unit.area;
    const stratum::grid_point centre = stratum::cell_center(box);
    const double facing = std::uint32_t(unit.dir) < 8 ? unit.dir * eighth : 0.0;
    std::multimap<float, stratum::cell_pos> keyed;
    for (std::int32_t y = box.y0 - 1; y <= box.y1; ++y)
        for (std::int32_t x = box.x0 - 1; x <= box.x1; ++x) {
            if (x >= box.x0 && x < box.x1 && y >= box.y0 && y < box.y1)
                continue;
            const stratum::grid_point offset = stratum::cell_to_point({x, y}) - centre;
            const double angle = std::atan2(double(offset.y), double(offset.x)) + std::numbers::pi / 2.0;
            const double turn = std::remainder(angle - facing, 2.0 * std::numbers::pi);
            const double wrapped = turn >= std::numbers::pi ? turn - 2.0 * std::numbers::pi : turn;
            float key = float(std::abs(wrapped));
            if (wrapped < 0.0)
                key = std::nextafter(key, -INFINITY);
            else if (wrapped > 0.0)
                key = std::nextafter(key, INFINITY);
            keyed.emplace(key, stratum::cell_pos{x, y});
        }
    std::vector<ring_cell_t> ring;
    for (const auto& [key, cell] : keyed)
        ring.push_back({cell, std::int32_t(std::lround(double(key) / eighth)) % 8});
    return ring;
}

// The summoner's level less the offset of its list at the floor's level, and less btConfig 112
// for a mutant; at least 1.
std::int32_t reinforcement_level(const system_t& system, const unit::unit_t& summoner)
{
    std::int32_t level = summoner.level();
    if (system.difficulty) {
        const std::int32_t floor_level = system.floor_info ? system.floor_info->floor_extra : 0;
        const bool strong = hostile_bits(summoner) & strong_foe_bit;
        level -= info::find_threshold(floor_level,
                                      strong ? system.difficulty->elite_level_bonus : system.difficulty->level_bonus,
                                      std::int16_t(0));
    }
    if (hostile_bits(summoner) & mutant_foe_bits)
        level -= data::config_int(mutant_level_reduction_config, 0);
    return std::max(level, 1);
}

std::vector<const info::conditioninf_t*> given_conditions(const info::skillinf_t& row)
{
    std::vector<const info::conditioninf_t*> conditions;
    for (const std::int32_t id : {row.values[2], row.values[3]})
        if (id != 0 && is_set(id))
            if (const info::conditioninf_t* condition = info::find_condition(id))
                conditions.push_back(condition);
    return conditions;
}

// The stored stream moves one step; the draws come from its earlier state.
Xorshift::xorshift_t<64> take_draws(ai_t& ai)
{
    const Xorshift::xorshift_t<64> copy = ai.random_2;
    ai.random_2.next();
    return copy;
}

// A sure chance or none takes no draw; unset is none.
bool chance_holds(ai_t& ai, double chance)
{
    if (!(chance > 0.0))
        return false;
    return chance >= 1.0 || chance > canonical_double(ai.random_3);
}

std::vector<stratum::cell_pos> cells_around_units(const system_t& battle, std::uint32_t side_mask)
{
    std::vector<stratum::cell_pos> cells;
    for (const auto& [serial, object] : battle.units)
        if (const auto* unit = dynamic_cast<const unit::unit_t*>(object.get());
            unit && stands_plain(*unit) && (unit->side_flags & side_mask))
            cells_around(cells, *unit);
    sorted_unique(cells);
    return cells;
}

} // namespace

bool y_summon_t::run(act::subject_t& subject, unit_state_t& target)
{
    if (!target_accepts(subject, target))
        return false;
    unit::npc_unit_t* user = summoner();
    if (!user)
        return false;
    data::dungeon_record_t& record = data::change_dungeon_record();
    ++record.reinforcements;
    record.recalled = false;
    const kinds_t kinds = reinforcement_kinds(*system, *row);
    if (kinds.empty())
        return false;
    const std::vector<ring_cell_t> ring = ring_round(*user);
    const std::int32_t level = reinforcement_level(*system, *user);
    const std::vector<const info::conditioninf_t*> conditions = given_conditions(*row);
    Xorshift::xorshift_t<64> draws = take_draws(user->ai());

    kinds_t bag = kinds;
    shuffle_forward(draws, std::span(bag));
    std::size_t next_cell = 0;
    const stratum::grid_point centre = stratum::cell_center(user->area);
    std::vector<std::shared_ptr<unit::unit_t>> units;
    for (std::int32_t i = 0; i < set_or_zero(row->param); ++i) {
        if (bag.empty()) {
            bag = kinds;
            shuffle_forward(draws, std::span(bag));
        }
        const info::unitinf_t& kind = *bag.back();
        bag.pop_back();
        const ring_cell_t& at = ring[next_cell];
        next_cell = (next_cell + 1) % ring.size();
        const std::int32_t start = std::uint32_t(user->dir) < 8 ? (at.sector + user->dir) % 8 : -1;
        const cell_search_t found =
            rules_port().find_adjacent_cell(at.cell, start, placement_request(*system, kind, false), 0, std::nullopt);
        if (!found.found)
            continue;
        spawn_request_t request;
        request.position = found.cell;
        request.direction = stratum::direction_of_angle(stratum::vector_angle(stratum::cell_to_point(found.cell) - centre));
        request.level = level;
        request.no_actor = true; // the arrival's suborder makes it
        spawned_unit_t spawned = spawn_units(*system, &kind, request);
        if (!spawned.unit)
            continue;
        for (const info::conditioninf_t* condition : conditions)
            add_condition_to_unit(*spawned.unit, *user, *condition, 0, row->values[1], 0);
        find_or_add_subject(*order, *spawned.unit).hit_level = 2;
        units.push_back(std::move(spawned.unit));
    }
    if (announce_arrivals(units, true, surround_arrival_style, reinforcement_arrival_flag, nullptr))
        tell_arrivals();
    return true;
}

bool z_summon_t::run(act::subject_t& subject, unit_state_t& target)
{
    if (!target_accepts(subject, target))
        return false;
    unit::npc_unit_t* user = summoner();
    if (!user)
        return false;
    const std::int32_t wanted = set_or_zero(row->values[0]) - count_minor_enemies(*system);
    if (wanted < 1)
        return false;
    const info::unitinf_t* kind = summonable_row(*row, set_or_zero(row->param));
    if (!kind)
        return false;
    const std::int32_t level = target.unit->level();
    std::vector<stratum::cell_pos> party_side = cells_around_units(*system, unit::side_party_bits);
    std::vector<stratum::cell_pos> strong_side = cells_around_units(*system, strong_foe_bit << 8);
    std::erase_if(strong_side, [&](const stratum::cell_pos& cell) {
        return std::binary_search(party_side.begin(), party_side.end(), cell, cell_before);
    });
    Xorshift::xorshift_t<64> draws = take_draws(user->ai());
    shuffle_forward(draws, std::span(party_side));
    shuffle_forward(draws, std::span(strong_side));
    std::vector<stratum::cell_pos> cells = std::move(strong_side);
    cells.insert(cells.end(), party_side.begin(), party_side.end());
    std::vector<std::int32_t> facings;
    while (std::int32_t(facings.size()) < wanted)
        for (std::int32_t dir = 0; dir < 8; ++dir)
            facings.push_back(dir);
    shuffle_forward(draws, std::span(facings));

    placement_request_t placement = placement_request(*system, *kind, false);
    placement.kind = 1;
    std::vector<std::shared_ptr<unit::unit_t>> units;
    for (std::int32_t i = 0; i < wanted && !cells.empty(); ++i)
        while (!cells.empty()) {
            const stratum::cell_pos cell = cells.back();
            cells.pop_back();
            if (!rules_port().is_free_spot(cell, placement))
                continue;
            spawn_request_t request;
            request.position = cell;
            request.direction = facings.back();
            request.level = level;
            request.no_actor = true; // the arrival's suborder makes it
            spawned_unit_t spawned = spawn_units(*system, kind, request);
            if (!spawned.unit)
                continue;
            find_or_add_subject(*order, *spawned.unit).hit_level = 2;
            units.push_back(std::move(spawned.unit));
            facings.pop_back();
            break;
        }
    if (announce_arrivals(units, true, top_up_arrival_style, reinforcement_arrival_flag, nullptr))
        tell_arrivals();
    return true;
}

bool y_summon_wanted(unit::unit_t& user, const info::skillinf_t& row)
{
    if (user.system->special_capture)
        return false;
    const data::dungeon_record_t& record = data::dungeon_record();
    if (record.reinforcements >= 1)
        return false;
    if (record.recalled)
        return true;
    const double maximum = std::max(user.get_max_hp(), 1.0);
    const double hp = user.get_hp();
    const double share = hp < 1.0 ? 0.0 : std::min(maximum, hp) / maximum;
    if (share >= two_thirds)
        return false;
    return chance_holds(user.ai(), share < one_third ? double(row.reals[1]) : double(row.reals[0]));
}

bool z_summon_wanted(unit::unit_t& user, const info::skillinf_t& row)
{
    const std::int32_t out = count_minor_enemies(*user.system);
    if (out <= 0)
        return true;
    const std::int32_t threshold = set_or_zero(row.values[1]);
    if (out > threshold)
        return false;
    const double share = threshold == 0 ? 1.0 : double(out - threshold) / double(0 - threshold);
    double chance = double(row.reals[0]);
    if (row.reals[0] != row.reals[1])
        chance = (double(row.reals[1]) - double(row.reals[0])) * share + double(row.reals[0]);
    return chance_holds(user.ai(), chance);
}

std::int32_t judge_y_summon(unit::unit_t& user, const unit::unit_t&, const info::skillinf_t& row)
{
    return y_summon_wanted(user, row) ? 0 : 2;
}

std::int32_t judge_z_summon(unit::unit_t& user, const unit::unit_t&, const info::skillinf_t& row)
{
    return z_summon_wanted(user, row) ? 0 : 2;
}

std::int32_t count_minor_enemies(const system_t& battle)
{
    std::int32_t count = 0;
    for (const auto& [serial, object] : battle.units)
        if (const auto* unit = dynamic_cast<const unit::unit_t*>(object.get());
            unit && stands_plain(*unit) && (hostile_bits(*unit) & minor_foe_bit))
            ++count;
    return count;
}

void cells_around(std::vector<stratum::cell_pos>& cells, const unit::unit_t& unit)
{
    const stratum::cell_box& box = unit.area;
    for (std::int32_t x = box.x0 - 3; x <= box.x1 + 2; ++x)
        for (std::int32_t y = box.y0 - 3; y <= box.y1 + 2; ++y)
            cells.push_back({x, y});
}

void sorted_unique(std::vector<stratum::cell_pos>& cells)
{
    std::sort(cells.begin(), cells.end(), cell_before);
    cells.erase(std::unique(cells.begin(), cells.end(),
                            [](const stratum::cell_pos& a, const stratum::cell_pos& b) { return a.x == b.x && a.y == b.y; }),
                cells.end());
}

} // namespace orvane::battle::logic
