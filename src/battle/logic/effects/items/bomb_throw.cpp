#include "battle/logic/effects/items/bomb_throw.h"

#include "battle/act/action/action.h"
#include "battle/act/orders/life_orders.h"
#include "battle/logic/commands/rule_vocabulary.h"
#include "battle/logic/commands/rules_port.h"
#include "battle/logic/commands/victim_sides.h"
#include "battle/logic/orders/effect_lines.h"
#include "battle/logic/orders/suborder_appenders.h"
#include "battle/logic/steps/cell_searches.h"
#include "battle/system/population/placement.h"
#include "battle/system/population/spawning.h"
#include "battle/system/world/system.h"
#include "battle/text/bt_text.h"
#include "battle/text/text_message.h"
#include "battle/unit/enemy_unit.h"
#include "battle/unit/unit.h"
#include "data/record/run_records.h"
#include "data/tables/lookups.h"
#include "foundation/runtime/random.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>
#include <vector>

namespace orvane::battle::logic {

namespace {

constexpr std::int32_t bomb_line_text = 205;
// Picks of a cell beside an inert unit or an earlier throw before one is taken all the same.
constexpr std::int32_t bomb_picks = 8;
constexpr std::int32_t bomb_facing = 4;
// A thrown unit's actor comes plainly, the use's handle held until then.
constexpr std::int32_t thrown_arrival_style = act::arrival_style::plain;
constexpr std::uint8_t thrown_arrival_flag = 0;

// Cells by (y, x), the order the groups are sorted in.
using bomb_cell_key_t = std::pair<std::int32_t, std::int32_t>;
using bomb_cells_t = std::vector<stratum::cell_pos>;
// Groups of candidate cells by distance from the thrower, the nearest first.
using bomb_groups_t = std::map<std::int32_t, bomb_cells_t>;

bomb_cell_key_t bomb_cell_key(stratum::cell_pos cell)
{
    return {cell.y, cell.x};
}

// The box grown by `margin` cells on every side, its cells added to `cells`.
void add_box_cells(std::set<bomb_cell_key_t>& cells, const stratum::cell_box& box, std::int32_t margin)
{
    for (std::int64_t y = std::int64_t(box.y0) - margin; y < std::int64_t(box.y1) + margin; ++y)
        for (std::int64_t x = std::int64_t(box.x0) - margin; x < std::int64_t(box.x1) + margin; ++x)
            cells.insert({std::int32_t(y), std::int32_t(x)});
}

void remove_box_cells(bomb_cells_t& cells, const stratum::cell_box& box)
{
    std::erase_if(cells, [&](const stratum::cell_pos& cell) {
        return cell.x >= box.x0 && cell.x < box.x1 && cell.y >= box.y0 && cell.y < box.y1;
    });
}

// The floor's free room cells grouped by their distance from the thrower's box; cells nearer
// than `nearest` join the group of `nearest`.
bomb_groups_t bomb_candidate_groups(system_t& system, const stratum::cell_box& thrower, std::int32_t nearest)
{
    bomb_groups_t groups;
    for (const stratum::grid_no number : free_cells_in_area(system, std::nullopt)) {
        // The search answers floor cells only; a number past the floor would place nothing.
        if (number < 0 || std::uint32_t(number) >= stratum::grid_cell_count)
            continue;
        const stratum::cell_pos cell = stratum::from_grid_no(number);
        groups[std::max(area_cell_distance(thrower, cell), nearest)].push_back(cell);
    }
    for (auto& [distance, cells] : groups)
        std::ranges::sort(cells, {}, bomb_cell_key);
    return groups;
}

// The living units' cells leave every group; their cells, and the cells round an inert unit,
// are blocked.
std::set<bomb_cell_key_t> block_living_units(system_t& system, bomb_groups_t& groups)
{
    std::set<bomb_cell_key_t> blocked;
    for (const auto& [serial, object] : system.units) {
        const auto* unit = dynamic_cast<const unit::unit_t*>(object.get());
        if (!unit || !unit->is_alive())
            continue;
        for (auto& [distance, cells] : groups)
            remove_box_cells(cells, unit->area);
        add_box_cells(blocked, unit->area, inert_by_row(*unit) ? 1 : 0);
    }
    return blocked;
}

// Lowest and highest number of throws: the highest alone unless the lowest is below it; at least
// one.
std::int32_t throw_count(const info::skillinf_t& row, Xorshift::xorshift_t<32>& random)
{
    const std::int32_t lowest = set_or_zero(row.values[0]);
    const std::int32_t highest = set_or_zero(row.values[1]);
    std::int32_t count = highest;
    if (lowest < highest)
        count = std::int32_t(std::int64_t(lowest) +
                             uniform_below(random, std::uint32_t(std::int64_t(highest) - lowest + 1)));
    return std::max(count, 1);
}

// A cell of the group, drawn until one is not blocked or the picks run out; taken out of the group.
stratum::cell_pos take_bomb_cell(bomb_cells_t& cells, const std::set<bomb_cell_key_t>& blocked,
                                 Xorshift::xorshift_t<32>& random)
{
    std::size_t index = 0;
    for (std::int32_t pick = 0; pick < bomb_picks; ++pick) {
        index = uniform_below(random, std::uint32_t(cells.size()));
        if (!blocked.contains(bomb_cell_key(cells[index])))
            break;
    }
    const stratum::cell_pos cell = cells[index];
    cells.erase(cells.begin() + std::ptrdiff_t(index));
    return cell;
}

bool all_empty(const bomb_groups_t& groups)
{
    return std::ranges::all_of(groups, [](const auto& group) { return group.second.empty(); });
}

} // namespace

bool take_bomb_t::global_before_compute(unit_states_t& /*targets*/)
{
    const info::unitinf_t* kind = info::find_unitinf(set_or_zero(row->param));
    if (!kind)
        return true;
    Xorshift::xorshift_t<32>& stream = data::change_dungeon_record().stream(data::stream_t::spawn);
    Xorshift::xorshift_t<32> random = stream;
    stream.next();

    const stratum::cell_box thrower = actor->unit->area;
    bomb_groups_t groups = bomb_candidate_groups(*system, thrower, set_or_zero(row->values[3]));
    std::set<bomb_cell_key_t> blocked = block_living_units(*system, groups);
    const std::int32_t count = throw_count(*row, random);
    const placement_request_t placement = placement_request(*system, *kind, false);
    const auto handle = std::make_shared<command_chain_t>();

    std::vector<std::shared_ptr<unit::unit_t>> units;
    // Once no cell is left every further throw is lost.
    for (std::int32_t t = 0; t < count && !all_empty(groups); ++t)
        for (auto& [distance, cells] : groups) {
            std::optional<cell_search_t> found;
            while (!cells.empty() && !found) {
                const stratum::cell_pos cell = take_bomb_cell(cells, blocked, random);
                if (const cell_search_t search =
                        rules_port().find_adjacent_cell(cell, bomb_facing, placement, 0, std::nullopt);
                    search.found)
                    found = search;
            }
            if (!found)
                continue;
            spawn_request_t request;
            request.position = found->cell;
            request.direction = bomb_facing;
            request.link = std::make_shared<command_chain_t>();
            if (spawned_unit_t spawned = spawn_units(*system, kind, request); spawned.unit) {
                if (!order->thrown_units) {
                    order->thrown_units = std::make_unique<act::thrown_unit_list_t>();
                    const stratum::grid_point centre = stratum::cell_center(thrower);
                    order->thrown_units->origin = {centre.x, centre.y};
                }
                order->thrown_units->entries.push_back(
                    {std::int32_t(spawned.unit->unit_id), handle, request.link, {found->cell.x, found->cell.y}});
                remove_box_cells(cells, spawned.unit->area);
                add_box_cells(blocked, spawned.unit->area, 1);
                units.push_back(std::move(spawned.unit));
            }
            break;
        }

    text_message_t line = named_message(bomb_line_text, *actor->unit);
    str_tag(line, get_bt_text(bt_text_name_group, kind->id));
    if (announce_arrivals(units, true, thrown_arrival_style, thrown_arrival_flag, handle))
        push_show_log<4>(*order, narrow_text(line));
    return true;
}

std::int32_t judge_take_bomb(unit::unit_t& user, const unit::unit_t&, const info::skillinf_t& row)
{
    if (!is_set(row.values[2]))
        return 0;
    std::int32_t inert_foes = 0;
    for (const auto& [serial, object] : user.system->units)
        if (const auto* unit = dynamic_cast<const unit::unit_t*>(object.get());
            unit && hostile_bits(*unit) != 0 && inert_by_row(*unit) && unit->is_alive())
            ++inert_foes;
    return inert_foes > row.values[2] ? 2 : 0;
}

} // namespace orvane::battle::logic
