#include "battle/camp_io/range_preview.h"

#include "battle/camp_io/preview_ranges.h"
#include "battle/logic/steps/position_override.h"
#include "battle/logic/ranges/skill_reach.h"
#include "battle/stratum/grid_directions.h"
#include "battle/stratum/grid_world.h"
#include "battle/stratum/room_queries.h"
#include "battle/stratum/stratum.h"
#include "battle/stratum/floor_holder.h"
#include "battle/system/party/player_lookup.h"
#include "battle/system/world/system.h"
#include "battle/unit/player_unit.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace orvane::battle {

namespace {

// Far outside every floor: a unit moved there takes no part in a range computation.
constexpr std::int32_t away_coordinate = 0x4FFF6;
constexpr std::int32_t arrow_effect_kind = 1;
constexpr std::int32_t placement_effect_kind = 55;
// An item row whose own range is computed again for the hit cells: special items of class
// 0x21000061.
constexpr std::int32_t recomputed_item_kind = 10;
constexpr std::int32_t recomputed_item_class = 0x21000061;
constexpr std::int32_t range_extension_kind = 86;

bool ignores_units(const info::skillinf_t& row)
{
    return row.flag(82, 5);
}
bool aims_at_free_spot(const info::skillinf_t& row)
{
    return row.flag(83, 3);
}
bool uses_own_range(const info::skillinf_t& row)
{
    return row.flag(84, 7);
}

bool cell_before(stratum::cell_pos a, stratum::cell_pos b)
{
    return a.y != b.y ? a.y < b.y : a.x < b.x;
}

void sort_cells(logic::cell_list_t& cells)
{
    std::ranges::sort(cells, cell_before);
    cells.erase(std::unique(cells.begin(), cells.end()), cells.end());
}

bool holds_cell(const logic::cell_list_t& sorted, stratum::cell_pos cell)
{
    return std::binary_search(sorted.begin(), sorted.end(), cell, cell_before);
}

std::int64_t squared_distance(stratum::cell_pos a, stratum::cell_pos b)
{
    const std::int64_t dx = std::int64_t(a.x) - b.x, dz = std::int64_t(a.y) - b.y;
    return dx * dx + dz * dz;
}

// The first of the nearest cells.
stratum::cell_pos nearest_cell(const logic::cell_list_t& cells, stratum::cell_pos to)
{
    return *std::ranges::min_element(cells, {}, [&](stratum::cell_pos cell) { return squared_distance(cell, to); });
}

// Groups compare by their first cell's distance, then by their second cell's, then by their
// nearest cell's (none counting as the farthest).
bool group_nearer(const logic::range_hit_t& a, const logic::range_hit_t& b, stratum::cell_pos to)
{
    const auto first = [&](const logic::range_hit_t& g) { return squared_distance({g.box.x0, g.box.y0}, to); };
    const auto second = [&](const logic::range_hit_t& g) { return squared_distance({g.box.x1, g.box.y1}, to); };
    const auto closest = [&](const logic::range_hit_t& g) {
        float best = std::numeric_limits<float>::max();
        for (const stratum::cell_pos cell : g.cells)
            best = std::min(best, float(squared_distance(cell, to)));
        return best;
    };
    if (first(a) != first(b))
        return first(a) < first(b);
    if (std::pair(a.box.x1, a.box.y1) != std::pair(b.box.x1, b.box.y1) && second(a) != second(b))
        return second(a) < second(b);
    return closest(a) < closest(b);
}

bool in_reach_of(const unit::unit_t& player, const unit::unit_t& unit, const view_region_t* region)
{
    return !region || in_view_reach(player, unit.area, *region);
}

bool walkable(const stratum::stratum_t* floor, stratum::cell_pos cell)
{
    static const ROGUE::SCell outside;
    const ROGUE::SCell& record = floor ? stratum::cell_at(floor->view(), stratum::to_grid_no(cell)) : outside;
    return record.walkable() != 0;
}

std::shared_ptr<unit::unit_t> shared_unit(const std::shared_ptr<unit::object_t>& object)
{
    return std::dynamic_pointer_cast<unit::unit_t>(object);
}

// The item row's own range again, from the row's reach extended by the player's kind-86
// passives: its one group's cells are hit and its units caught.
void recompute_for_item(const info::skillinf_t& row, const info::skillinf_t& item_row, unit::unit_t& player,
                        logic::range_hit_t& group, range_preview_t& preview)
{
    const info::unitinf_t* item = info::find_unitinf(item_row.id);
    const std::int32_t range_id = item_row.base_range_id();
    if (!item || item->kind != recomputed_item_kind || item->graphic_id != recomputed_item_class)
        return;
    if (range_id == 0 || range_id == logic::range_id::whole_floor || range_id == logic::range_id::each_unit ||
        range_id == logic::range_id::floor_but_user || range_id == 0x220000F6 || range_id == 0x220000F7)
        return;
    logic::range_use_t use{row, player, player.dir, logic::random_source_t(range_id)};
    use.request.range_id = row.reach_range;
    use.request.passives = player.collect_passives(range_extension_kind);
    use.corridor_lines = row.range_flag();
    use.keep_empty_area = true;
    use.basic_reach_filter = true;
    preview_range_t again = preview_range_port().compute(use);
    if (again.groups.size() != 1 || again.groups.front().cells.empty())
        return;
    preview.hit = again.groups.front().cells;
    group.units = std::move(again.groups.front().units);
}

} // namespace

view_region_t view_region_of(const unit::unit_t& unit)
{
    const stratum::stratum_t* floor = unit.system ? unit.system->stratum_holder->floor() : nullptr;
    const std::int32_t room = floor ? stratum::room_at(floor->view(), {unit.area.x0, unit.area.y0}).first : -1;
    const unit::sight_t sight = unit.sight_radius();
    return {room, sight.radius, sight.unlimited};
}

bool in_view_reach(const unit::unit_t& unit, const stratum::cell_box& box, const view_region_t& region)
{
    return region.unlimited || logic::in_reach(unit, box, region.room, {region.radius});
}

range_preview_t region_preview(system_t& system, const info::skillinf_t& row, const info::skillinf_t* item_row,
                               bool arrow)
{
    const auto player = get_player_unit(system);
    std::optional<view_region_t> region;
    if (player)
        if (const view_region_t view = view_region_of(*player); view.room == -1 || view.unlimited)
            region = view;
    // Moved units go back on every way out of the preview.
    logic::position_override_t moved;
    if (region && (ignores_units(row) || aims_at_free_spot(row))) {
        // Without units the preview hides the units of no side out of view; aiming at a free
        // spot, everything but the player's own out of view.
        const std::uint32_t kept_sides = ignores_units(row) ? unit::side_party_bits : unit::side_player;
        for (const auto& [serial, object] : system.units)
            if (const auto unit = shared_unit(object);
                unit && !(unit->side_flags & kept_sides) && !in_view_reach(*player, unit->area, *region))
                moved.move(*unit, {away_coordinate, away_coordinate, away_coordinate + unit->size,
                                   away_coordinate + unit->size});
    }
    return arrow ? search_with_arrows(system, row, item_row, region ? &*region : nullptr)
                 : target_search(system, row, item_row, false, region ? &*region : nullptr);
}

range_preview_t target_search(system_t& system, const info::skillinf_t& row, const info::skillinf_t* item_row,
                              bool arrow, const view_region_t* region)
{
    range_preview_t preview;
    const auto player = get_player_unit(system);
    if (!player)
        return preview;
    const stratum::cell_pos here{player->area.x0, player->area.y0};
    const stratum::stratum_t* floor = system.stratum_holder->floor();

    logic::range_use_t use{row, *player, player->dir, logic::random_source_t(row.base_range_id())};
    use.corridor_lines = row.range_flag();
    use.keep_empty_area = true;
    use.basic_reach_filter = true;
    if (uses_own_range(row)) {
        std::int32_t attack_id = 0;
        use.request.passives = player->basic_attack_request(attack_id).options;
    }
    preview_range_t range = preview_range_port().compute(use);

    // A whole-floor reach over a whole-floor area covers just the units it catches.
    const bool whole_reach = row.reach_range == logic::range_id::whole_floor ||
                             row.reach_range == logic::range_id::floor_but_user;
    if (whole_reach && row.base_range_id() == logic::range_id::whole_floor) {
        range.covered.clear();
        for (const logic::range_hit_t& group : range.groups)
            for (const auto& unit : group.units)
                if (unit)
                    for (const stratum::cell_pos cell : logic::cells_of_box(unit->area))
                        range.covered.push_back(cell);
        sort_cells(range.covered);
    }
    if (range.nearest_only && range.groups.size() >= 2) {
        auto nearest = range.groups.begin();
        for (auto group = range.groups.begin() + 1; group != range.groups.end(); ++group)
            if (group_nearer(*group, *nearest, here))
                nearest = group;
        logic::range_hit_t kept = std::move(*nearest);
        range.groups.clear();
        range.groups.push_back(std::move(kept));
    }

    logic::cell_list_t scratch;
    if (!aims_at_free_spot(row)) {
        logic::cell_list_t& shown = arrow ? scratch : preview.aim;
        if (range.groups.size() == 1 && !range.groups.front().cells.empty()) {
            logic::range_hit_t& group = range.groups.front();
            std::optional<stratum::cell_pos> aimed;
            if (arrow && !group.units.empty()) {
                sort_cells(group.cells);
                logic::cell_list_t caught;
                for (const auto& unit : group.units)
                    if (unit && in_reach_of(*player, *unit, region))
                        for (const stratum::cell_pos cell : logic::cells_of_box(unit->area))
                            if (holds_cell(group.cells, cell))
                                caught.push_back(cell);
                if (!caught.empty())
                    aimed = nearest_cell(caught, here);
            }
            shown.clear();
            std::ranges::copy_if(group.cells, std::back_inserter(shown),
                                 [&](stratum::cell_pos cell) { return walkable(floor, cell); });
            if (!group.units.empty()) {
                if (aimed)
                    preview.aim.push_back(*aimed);
                if (item_row)
                    recompute_for_item(row, *item_row, *player, group, preview);
            }
            if (!ignores_units(row))
                for (const auto& unit : group.units)
                    if (unit && !unit->is_hidden() && !system.interface->is_actor_shown(unit->unit_id) &&
                        in_reach_of(*player, *unit, region))
                        for (const stratum::cell_pos cell : logic::cells_of_box(unit->area))
                            preview.unseen.push_back(cell);
        }
        shown.insert(shown.end(), range.covered.begin(), range.covered.end());
    } else {
        preview.aim = range.covered;
    }
    sort_cells(scratch);
    sort_cells(preview.aim);
    sort_cells(preview.unseen);
    for (const stratum::cell_pos cell : scratch)
        if (!holds_cell(preview.aim, cell))
            preview.hit.push_back(cell);
    if (row.effect_kind == placement_effect_kind)
        for (const stratum::cell_pos cell : preview_range_port().valet_placement_cells(row, *player)) {
            preview.unseen.push_back(cell);
            if (!holds_cell(preview.aim, cell))
                preview.hit.push_back(cell);
        }

    const auto below_player = [&](stratum::cell_pos cell) { return cell.y > std::int64_t(here.y) + 1; };
    preview.below = std::ranges::any_of(preview.hit, below_player) || std::ranges::any_of(preview.aim, below_player);
    if (stratum::stratum_t* shown_on = system.stratum_holder->floor()) {
        preview.overlays.push_back(shown_on->shared_source());
        preview.overlays.push_back(shown_on->cell_boxes(preview.hit));
        preview.overlays.push_back(shown_on->cell_boxes(preview.aim));
        preview.overlays.push_back(shown_on->cell_outlines(preview.unseen, preview_unseen_colour));
    }
    return preview;
}

arrow_shape_t arrow_shape(std::int32_t facing, float spread, std::int32_t reach)
{
    const bool short_spread = std::fabs(spread) < 1.0f;
    float length = float(reach) - (short_spread ? 0.9f : 0.15f);
    switch (facing) {
    case 0:
        length = short_spread ? std::min(length, 4.0f) : length * 0.8f;
        break;
    case 1:
    case 7:
        if (short_spread)
            length = std::min(length, 4.0f);
        break;
    case 3:
    case 5:
        if (short_spread)
            length = std::min(length, 3.75f);
        break;
    case 4:
        length = short_spread ? std::min(length, 3.75f) : length * 1.2f;
        break;
    default:
        break;
    }
    arrow_shape_t shape;
    shape.length = length;
    shape.width = std::max(std::pow(std::fabs(spread), 0.8333333f), 0.01f);
    shape.start_height = 5.0f * (short_spread ? 0.75f : 1.5f);
    return shape;
}

range_preview_t search_with_arrows(system_t& system, const info::skillinf_t& row, const info::skillinf_t* item_row,
                                   const view_region_t* region)
{
    range_preview_t preview = target_search(system, row, item_row, true, region);
    const auto player = get_player_unit(system);
    if (row.effect_kind != arrow_effect_kind || !player)
        return preview;
    const stratum::cell_pos step = stratum::direction_vector(stratum::direction(player->dir));
    const stratum::grid_point direction{float(step.x), float(step.y)};
    const arrow_shape_t shape = arrow_shape(player->dir, row.reals[0], row.param);
    const stratum::grid_point cell = stratum::cell_to_point({player->area.x0, player->area.y0});
    const D3DXVECTOR3 start = stratum::point_to_world_at(cell + direction * shape.start_offset, shape.start_height);
    const D3DXVECTOR3 end = stratum::point_to_world_at(cell + direction * shape.length, shape.end_height);
    if (auto arrow = system.interface->make_arrow({start.x, start.y, start.z}, {end.x, end.y, end.z}, shape.width))
        preview.overlays.push_back(std::move(arrow));
    if (player->dir >= 3 && player->dir <= 5)
        preview.below = true;
    return preview;
}

} // namespace orvane::battle
