#include "battle/logic/ranges/target_filters.h"

#include "battle/logic/commands/passive_filters.h"
#include "battle/logic/ranges/range_targets.h"
#include "battle/stratum/box_geometry.h"
#include "battle/unit/unit.h"
#include "data/tables/lookups.h"
#include "data/tables/row_layouts.h"

#include <algorithm>
#include <limits>

namespace orvane::battle::logic {

namespace {

constexpr std::int32_t any_value_kind = 121;
constexpr std::int32_t no_rank = std::numeric_limits<std::int32_t>::max();

bool same_unit(const std::shared_ptr<unit::unit_t>& entry, const unit::unit_t& unit)
{
    return entry->unit_id == unit.unit_id;
}

bool is_free(const unit::unit_t& unit)
{
    return !unit.hug.owned && unit.hug.held_in.expired();
}

} // namespace

stratum::direction direction_sector(const stratum::cell_box& box, stratum::grid_point reference)
{
    const stratum::grid_point centre = stratum::cell_center(box);
    return stratum::direction_of({centre.x - reference.x, centre.y - reference.y});
}

const info::skillinf_t* first_usable_skill(std::span<const std::int32_t> skill_ids)
{
    for (std::int32_t id : skill_ids) {
        if (id == 0)
            continue;
        const info::skillinf_t* row = info::find_skillinf_by_key(id);
        if (row && row->flag(84, 5) && (row->flag(84, 7) || row->flag(80, 6)))
            return row;
    }
    return nullptr;
}

void remove_box(cell_list_t& cells, const stratum::cell_box& box)
{
    std::erase_if(cells, [&](stratum::cell_pos at) { return box_holds(box, at); });
}

void keep_box(cell_list_t& cells, const stratum::cell_box& box)
{
    std::erase_if(cells, [&](stratum::cell_pos at) { return !box_holds(box, at); });
}

void sort_by_distance_to(cell_list_t& cells, stratum::grid_point point)
{
    const auto distance = [&](stratum::cell_pos at) {
        const float dx = float(at.x) - point.x;
        const float dy = float(at.y) - point.y;
        return dx * dx + dy * dy;
    };
    std::ranges::sort(cells, [&](stratum::cell_pos a, stratum::cell_pos b) { return distance(a) < distance(b); });
}

void keep_one_direction(shared_units_t& units, stratum::grid_point reference, std::int32_t sector)
{
    std::erase_if(units, [&](const auto& unit) { return !unit || direction_sector(unit->area, reference) != sector; });
}

void remove_unit(shared_units_t& units, const unit::unit_t& unit)
{
    std::erase_if(units, [&](const auto& entry) { return !entry || same_unit(entry, unit); });
}

void keep_unit(shared_units_t& units, const unit::unit_t& unit)
{
    std::erase_if(units, [&](const auto& entry) { return !entry || !same_unit(entry, unit); });
}

std::shared_ptr<unit::unit_t> first_other_unit(const shared_units_t& units, const unit::unit_t& unit)
{
    const auto found = std::ranges::find_if(units, [&](const auto& entry) { return entry && !same_unit(entry, unit); });
    return found != units.end() ? *found : nullptr;
}

std::shared_ptr<unit::unit_t> first_same_unit(const shared_units_t& units, const unit::unit_t& unit)
{
    const auto found = std::ranges::find_if(units, [&](const auto& entry) { return entry && same_unit(entry, unit); });
    return found != units.end() ? *found : nullptr;
}

std::shared_ptr<unit::unit_t> first_free_unit(const shared_units_t& units)
{
    const auto found = std::ranges::find_if(units, [](const auto& entry) { return entry && is_free(*entry); });
    return found != units.end() ? *found : nullptr;
}

void drop_kind121_units(shared_units_t& units, std::int32_t key, std::int32_t value, cell_list_t& cell_set)
{
    std::erase_if(units, [&](const auto& unit) {
        if (!unit)
            return false;
        std::int32_t found = 0;
        unit->any_passive(any_value_kind, any_value_match_t{key, value, &found});
        if (found == 0)
            return false;
        const cell_list_t cells = cells_of_box(unit->area);
        cell_set.insert(cell_set.end(), cells.begin(), cells.end());
        return true;
    });
    sort_offsets(cell_set);
}

void order_by_warp_rank(shared_units_t& units, const std::map<std::int32_t, std::int32_t>& ranks)
{
    const auto rank = [&](const std::shared_ptr<unit::unit_t>& unit) {
        const auto found = unit && unit->race ? ranks.find(unit->race->id) : ranks.end();
        return found != ranks.end() ? found->second : no_rank;
    };
    std::ranges::stable_sort(units, {}, rank);
}

std::shared_ptr<unit::unit_t> preferred_unit(const shared_units_t& units, const unit_preference_t& preference)
{
    struct score_t {
        bool applicable;
        bool in_sector;
        std::int32_t distance;
        // Strictly better.
        bool beats(const score_t& other) const
        {
            if (applicable != other.applicable)
                return applicable;
            if (in_sector != other.in_sector)
                return in_sector;
            return distance < other.distance;
        }
    };
    const auto score = [&](const unit::unit_t& unit) {
        return score_t{preference.applicable && preference.applicable(unit),
                       direction_sector(unit.area, preference.reference) == preference.sector,
                       area_distance(unit.area, preference.reference_box)};
    };
    std::shared_ptr<unit::unit_t> best;
    score_t best_score{};
    for (const auto& unit : units) {
        if (!unit)
            continue;
        const score_t s = score(*unit);
        if (!best || s.beats(best_score)) {
            best = unit;
            best_score = s;
        }
    }
    return best;
}

std::int32_t area_distance(const stratum::cell_box& a, const stratum::cell_box& b)
{
    return stratum::corner_step_distance(a, b);
}

void keep_one_key(weighted_targets_t& targets, std::int32_t key)
{
    std::erase_if(targets, [&](const weighted_target_t& target) { return target.key != key; });
}

void keep_weighted(weighted_targets_t& targets)
{
    std::erase_if(targets, [](const weighted_target_t& target) { return target.weight <= 0; });
}

const weighted_target_t* first_with_units(std::span<const weighted_target_t> targets)
{
    const auto found = std::ranges::find_if(targets, [](const weighted_target_t& t) { return !t.units.empty(); });
    return found != targets.end() ? &*found : nullptr;
}

void drop_unitless(weighted_targets_t& targets)
{
    std::erase_if(targets, [](const weighted_target_t& target) { return target.units.empty(); });
}

void keep_crowded(weighted_targets_t& targets, std::size_t least_units)
{
    std::erase_if(targets, [&](const weighted_target_t& target) { return target.units.size() < least_units; });
}

} // namespace orvane::battle::logic
