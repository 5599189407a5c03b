#include "battle/logic/resolver/resolver_targets.h"

#include "battle/logic/actions/action.h"
#include "battle/logic/ranges/range_request.h"
#include "battle/logic/ranges/range_targets.h"
#include "battle/logic/resolver/resolver_support.h"
#include "battle/stratum/box_geometry.h"
#include "battle/unit/random_source.h"
#include "battle/unit/unit.h"

#include <algorithm>
#include <limits>

namespace orvane::battle::logic {

namespace {

std::vector<stratum::grid_no> grid_numbers(const cell_list_t& cells)
{
    std::vector<stratum::grid_no> numbers;
    numbers.reserve(cells.size());
    for (const stratum::cell_pos cell : cells)
        numbers.push_back(stratum::to_grid_no(cell));
    return numbers;
}

bool any_unit_in_box(const target_entry_t& entry)
{
    return std::ranges::any_of(entry.units, [&](const auto& unit) {
        return unit && stratum::area_overlaps(unit->area, entry.box);
    });
}

float squared_point_distance(stratum::grid_point a, stratum::grid_point b)
{
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    return dx * dx + dy * dy;
}

stratum::grid_point first_cell_centre(const stratum::cell_box& box)
{
    return stratum::cell_center(stratum::cell_box::single({box.x0, box.y0}));
}

} // namespace

std::vector<target_entry_t> compute_target_set(unit::unit_t& user, target_request_t& request)
{
    const info::skillinf_t& basic = *request.basic_row;
    const std::int32_t range_id = request.row->area_range;
    range_request_t weapon{};
    if (basic.flag(84, 7) && (user.side_flags & unit::side_player) && user.has_equipped_range())
        weapon = unit_range_request(user);
    const random_source_t random = random_source_t::from_unit(range_id, user);
    if (range_id == random_range_a || range_id == random_range_b || request.ai_action)
        request.free_targeting = true;

    std::vector<target_entry_t> entries;
    if (request.preset) {
        entries.push_back({user.area, grid_numbers(cells_of_box(user.area)), *request.preset});
    } else {
        range_use_t use{basic, user, user.dir, random};
        use.request = weapon;
        use.corridor_lines = request.row->range_flag();
        use.keep_empty_area = request.free_targeting;
        use.any_unit = request.flags.first;
        range_targets_t targets = compute_range_targets(use);
        entries.reserve(targets.hits.size());
        for (range_hit_t& hit : targets.hits)
            entries.push_back({hit.box, grid_numbers(hit.cells), std::move(hit.units)});
    }
    if (basic.effect_kind == resolver_kind::throw_row)
        for (target_entry_t& entry : entries)
            if (!any_unit_in_box(entry))
                entry.units.clear();
    return entries;
}

target_entry_t choose_target_area(std::vector<target_entry_t> entries, const unit::unit_t& user,
                                  const std::shared_ptr<unit::object_t>& target_object)
{
    if (entries.empty())
        return {user.area, {}, {}};
    if (entries.size() == 1 && entries.front().units.empty())
        return std::move(entries.front());
    if (target_object) {
        const target_entry_t* best = nullptr;
        for (const target_entry_t& entry : entries)
            if (!entry.units.empty() && stratum::area_overlaps(entry.box, target_object->place()) &&
                (!best || entry.units.size() > best->units.size()))
                best = &entry;
        if (best)
            return *best;
    }
    const bool choosy = (user.side_flags & unit::side_companion) || (user.side_flags & unit::side_foe_bits);
    if (choosy && first_entry_without_valid_unit(entries) && first_entry_with_valid_unit(entries))
        drop_entries_without_valid_unit(entries);
    const stratum::grid_point centre = first_cell_centre(user.area);
    std::size_t nearest = 0;
    float nearest_distance = std::numeric_limits<float>::infinity();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const float distance = squared_point_distance(first_cell_centre(entries[i].box), centre);
        if (i == 0 || distance < nearest_distance) {
            nearest = i;
            nearest_distance = distance;
        }
    }
    return std::move(entries[nearest]);
}

void narrow_thrown_targets(target_entry_t& target, const unit::unit_t& user, bool user_on_shelter)
{
    std::vector<std::shared_ptr<unit::unit_t>> kept;
    for (const auto& unit : target.units) {
        if (!unit || !stratum::area_overlaps(unit->area, target.box))
            continue;
        const bool apart = user_on_shelter ? unit->area != user.area
                                           : box_on_shelter(*unit->system, unit->area);
        if (apart)
            kept.push_back(unit);
    }
    if (!kept.empty())
        target.units = std::move(kept);
}

} // namespace orvane::battle::logic
