// The area phase of a range target computation: the area rule turns the reach into candidate
// targets.
#include "battle/logic/ranges/range_work.h"

#include "battle/logic/ranges/skill_reach.h"
#include "battle/logic/ranges/target_finder.h"
#include "battle/logic/ranges/tracked_visits.h"
#include "battle/stratum/box_geometry.h"
#include "battle/system/world/system.h"
#include "battle/unit/unit.h"
#include "data/items/item_list.h"
#include "data/tables/row_layouts.h"
#include "foundation/runtime/random.h"

#include <algorithm>
#include <optional>
#include <set>
#include <span>

namespace orvane::battle::logic {

namespace {

using stratum::cell_box;
using stratum::cell_pos;

constexpr std::int32_t area_passive_kind = 104;
constexpr std::int32_t extra_cells_kind = 59;
constexpr std::uint8_t target_byte_every_cell = 0x80;
constexpr std::uint8_t filter_first_side_only = 0x02;
constexpr std::uint64_t random_area_steps = 4;

bool is_unit_area(std::int32_t area_id)
{
    return area_id == 0 || area_id == range_id::each_unit || area_id == range_id::around_target;
}

// Reaches that the front rule leaves whole.
bool reaches_all_around(std::int32_t reach_id)
{
    switch (reach_id) {
    case range_id::whole_floor:
    case range_id::floor_but_user:
    case range_id::tracked_units:
    case range_id::around_tracked:
    case range_id::player_and_tracked:
    case range_id::living_tracked:
        return true;
    default:
        return false;
    }
}

bool is_rule_id(std::int32_t id)
{
    return (std::uint32_t(id) & 0xFFFFFF00u) == 0x22000000u && (id & 0xF0) == 0xF0;
}

class area_phase_t {
public:
    explicit area_phase_t(range_work_t& work) : work_(work), use_(work.use), user_(work.use.user) {}

    void run()
    {
        select_area();
        switch (area_id_) {
        case range_id::whole_floor:
            return whole_floor();
        case range_id::around_tracked:
            return around_tracked();
        case range_id::random_cell:
        case range_id::random_occupied:
            return random_cell();
        default:
            return other_areas();
        }
    }

private:
    // Step 9: a kind-104 passive bound to the skill puts its area in place of the source's.
    void select_area()
    {
        area_id_ = use_.random.range_id;
        seed_ = area_id_ == 0 ? Xorshift::xorshift_t<64>::default_seed : use_.random.seed;
        work_.passives.any(area_passive_kind, [&](const info::passiveinf_t& row) {
            if (row.param != use_.skill.id)
                return false;
            area_id_ = row.ivalue[0];
            selection_ = row.ivalue[1] == 0 ? whole_shape : line_cells;
            return true;
        });
    }

    void whole_floor()
    {
        cell_list_t& reach = work_.result.reach;
        if (use_.basic_reach_filter && use_.corridor_lines) {
            cell_list_t basic = basic_skill_cells_toward(user_, use_.direction);
            sort_offsets(basic);
            std::erase_if(reach, [&](cell_pos at) { return !footprint_hit(cell_box::single(at), user_, true, basic); });
        }
        add(make_search_node(work_.target_box, reach, work_.units_on(reach, false)));
    }

    void around_tracked()
    {
        std::vector<cell_pos> tracked;
        collect_tracked_unit_cells(*user_.system, tracked);
        const std::set<cell_pos, decltype(&yx_before)> occupied(tracked.begin(), tracked.end(), &yx_before);
        cell_list_t cells;
        for (cell_pos at : work_.result.reach)
            if (occupied.contains(at))
                for (std::int32_t dy = -1; dy <= 1; ++dy)
                    for (std::int32_t dx = -1; dx <= 1; ++dx)
                        cells.push_back(shifted_cell(at, {dx, dy}));
        sort_offsets(cells);
        shared_units_t units = work_.units_on(cells, true);
        if (use_.skill.filter_byte & filter_first_side_only)
            std::erase_if(units, [](const auto& unit) { return !(unit->side_flags & unit::side_player); });
        add(make_search_node(work_.target_box, std::move(cells), std::move(units)));
    }

    void random_cell()
    {
        cell_list_t& reach = work_.result.reach;
        sort_offsets(reach);
        if (area_id_ == range_id::random_occupied && reach.size() >= 2)
            keep_occupied_cells(reach);
        if (reach.size() >= 2) {
            Xorshift::xorshift_t<64> stream(seed_);
            stream.discard(random_area_steps);
            reach = {reach[uniform_below(stream, std::uint32_t(reach.size()))]};
        }
        if (!reach.empty())
            work_.target_box = cell_box::single(reach.front());
        add(make_search_node(work_.target_box, reach, work_.units_on(reach, false)));
    }

    // The reach cells under units that are not inert by kind, else under any unit.
    void keep_occupied_cells(cell_list_t& reach)
    {
        const shared_units_t& units = work_.units_on_reach();
        const auto covered = [&](bool skip_inert) {
            cell_list_t cells;
            for (const auto& unit : units)
                if (!skip_inert || !unit->race || !unit->race->is_inert())
                    for (cell_pos at : cells_of_box(unit->area))
                        if (std::ranges::binary_search(reach, at, yx_before))
                            cells.push_back(at);
            return cells;
        };
        cell_list_t cells = covered(true);
        if (cells.empty())
            cells = covered(false);
        if (!cells.empty()) {
            sort_offsets(cells);
            reach = std::move(cells);
        }
    }

    void other_areas()
    {
        collect_extra_cells();
        if (work_.front_rule && !work_.result.projectile && !work_.result.run_to_wall)
            return front_rule();
        if (area_id_ == range_id::around_target) {
            shared_units_t units = work_.units_on_reach();
            const cell_box target = work_.choose_target_cell();
            std::erase_if(units, [&](const auto& unit) { return !stratum::area_overlaps(unit->area, target); });
            return add_unit_hits(std::move(units));
        }
        if ((area_id_ == 0 || area_id_ == range_id::each_unit) && extra_.empty())
            return add_unit_hits(work_.units_on_reach());
        shaped_areas();
    }

    // Step 13a: the cells of the user's kind-59 passives, for the player's skills on every cell.
    void collect_extra_cells()
    {
        if (!(user_.side_flags & unit::side_player) || !(use_.skill.target_byte & target_byte_every_cell)
            || area_id_ == range_id::around_target)
            return;
        offset_list_t offsets;
        work_.passives.any(extra_cells_kind, [&](const info::passiveinf_t& row) {
            if (data::wears_as_required(user_.race ? user_.race->id : 0, row))
                rangeinf_t::offsets(offsets, rangeinf_t::find({row.ivalue[2], {}, false}, 1), whole_shape,
                                    use_.direction);
            return false;
        });
        const cell_pos origin{user_.area.x0, user_.area.y0};
        for (cell_pos offset : offsets)
            extra_.push_back(shifted_cell(origin, offset));
        if (!extra_.empty() && is_held(user_))
            add_holder_cell(extra_, user_);
    }

    const offset_list_t& area_offsets()
    {
        const std::int32_t id = area_id_ == 0 ? range_id::each_unit : area_id_;
        if (!is_rule_id(id) && !rangeinf_t::find({id, {}, false}, 1))
            report_range_fault(range_fault::unknown_area, id, 1);
        return rangeinf_t::offsets_for_id(id, selection_, use_.direction);
    }

    // The offsets laid around the cell, with the extra cells, sorted.
    void area_at(const offset_list_t& offsets, cell_pos cell, cell_list_t& area) const
    {
        area.assign(extra_.begin(), extra_.end());
        for (cell_pos offset : offsets)
            area.push_back(shifted_cell(cell, offset));
        sort_offsets(area);
    }

    // The corners of the areas laid around the cells; none when some cell would wrap around the
    // int range.
    std::optional<cell_bounds_t> areas_bounds(const cell_bounds_t& centres, const cell_bounds_t& shape) const
    {
        const cell_bounds_t laid = laid_around(centres, shape);
        if (!laid.fits_int())
            return std::nullopt;
        return joined(laid, cell_bounds(extra_));
    }

    void front_rule()
    {
        cell_list_t& reach = work_.result.reach;
        std::size_t worked = reach.size();
        if (!reaches_all_around(work_.request.range_id)) {
            const std::size_t in_front = keep_cells_in_direction(reach, work_.centre, user_.dir);
            if (in_front > 0)
                worked = in_front;
        }
        const std::span<const cell_pos> cells(reach.data(), worked);
        if (is_unit_area(area_id_) && extra_.empty()) {
            const shared_units_t& units = work_.units_on_reach();
            for (cell_pos at : cells) {
                const auto unit = std::ranges::find_if(units, [&](const auto& u) { return box_holds(u->area, at); });
                if (unit != units.end())
                    add(make_search_node((*unit)->area, cells_of_box((*unit)->area), {*unit}));
            }
            return;
        }
        const offset_list_t& offsets = area_offsets();
        if (offsets.empty() && extra_.empty())
            return;
        for (cell_pos at : cells) {
            cell_list_t area;
            area_at(offsets, at, area);
            shared_units_t units = work_.units_on(area, false);
            add(make_search_cell(at, std::move(area), std::move(units)));
        }
    }

    // Step 13e: the area laid around each target cell.
    void shaped_areas()
    {
        const offset_list_t& offsets = area_offsets();
        if (offsets.empty() && extra_.empty()) {
            if (use_.keep_empty_area)
                add(make_search_area(work_.choose_target_cell()));
            return;
        }
        // The hits go to the result's own list; the reach stays as it is.
        cell_list_t box_cells;
        std::span<const cell_pos> centres = work_.result.reach;
        if (work_.target_fixed) {
            box_cells = cells_of_box(work_.target_box);
            centres = box_cells;
        }
        const cell_bounds_t shape = cell_bounds(offsets);
        const cell_bounds_t centre_bounds = cell_bounds(centres);
        const std::optional<cell_bounds_t> region = areas_bounds(centre_bounds, shape);
        target_finder_t finder(work_.context, false, region);
        // The extra cells join every area: its bounds are then no box laid around the centre.
        if (region && extra_.empty())
            finder.map_centres(centres, centre_bounds, shape);
        const bool counts_with_any_unit = use_.keep_empty_area || work_.request.range_id == range_id::each_unit;
        cell_list_t area;
        bool made = false;
        for (cell_pos at : centres) {
            // Areas that would find nobody, or nobody on the centre where that is asked, are not laid out.
            if (!finder.may_find_at(at) || (!counts_with_any_unit && !finder.may_stand_on(at)))
                continue;
            area_at(offsets, at, area);
            shared_units_t units = finder.on_cells(area);
            if (units.empty())
                continue;
            const bool counts = counts_with_any_unit
                || std::ranges::any_of(units, [&](const auto& unit) { return box_holds(unit->area, at); });
            if (counts) {
                add(make_search_cell(at, area, std::move(units)));
                made = true;
            }
        }
        if (!made && use_.keep_empty_area) {
            const cell_box box = work_.choose_target_cell();
            cell_list_t around = extra_;
            for (cell_pos at : cells_of_box(box))
                for (cell_pos offset : offsets)
                    around.push_back(shifted_cell(at, offset));
            sort_offsets(around);
            add(make_search_node(box, std::move(around), {}));
        }
    }

    // Holders and the units they hold make one target; every other unit its own.
    void add_unit_hits(shared_units_t units)
    {
        if (units.empty()) {
            if (use_.keep_empty_area)
                add(make_search_area(work_.choose_target_cell()));
            return;
        }
        work_.result.hits.reserve(work_.result.hits.size() + units.size());
        if (units.size() == 1) {
            const cell_box& footprint = units.front()->area;
            const bool aimed = (work_.result.projectile || work_.result.run_to_wall)
                && stratum::area_overlaps(work_.target_box, footprint);
            const cell_box box = aimed ? work_.target_box : footprint;
            add(make_search_node(box, cells_of_box(box), std::move(units)));
            return;
        }
        for (bool paired = true; paired;) {
            paired = false;
            for (auto holder = units.begin(); holder != units.end() && !paired; ++holder) {
                if (!(*holder)->hug.held_unit())
                    continue;
                const cell_pos origin{(*holder)->area.x0, (*holder)->area.y0};
                const auto held = std::ranges::find_if(units, [&](const auto& unit) {
                    return unit != *holder && !unit->hug.held_unit() && unit->hug.holder_unit()
                        && box_holds(unit->area, origin);
                });
                if (held == units.end())
                    continue;
                const cell_box box = (*held)->area;
                add(make_search_node(box, cells_of_box(box), {*holder, *held}));
                const std::shared_ptr<unit::unit_t> a = *holder, b = *held;
                std::erase_if(units, [&](const auto& unit) { return unit == a || unit == b; });
                paired = true;
            }
        }
        for (auto& unit : units) {
            const cell_box box = unit->area;
            add(make_search_node(box, cells_of_box(box), {std::move(unit)}));
        }
    }

    void add(range_hit_t hit) { work_.result.hits.push_back(std::move(hit)); }

    range_work_t& work_;
    const range_use_t& use_;
    unit::unit_t& user_;
    std::int32_t area_id_ = 0;
    std::uint64_t seed_ = 0;
    cell_selection selection_ = whole_shape;
    cell_list_t extra_;
};

} // namespace

void add_area_hits(range_work_t& work)
{
    area_phase_t(work).run();
}

} // namespace orvane::battle::logic
